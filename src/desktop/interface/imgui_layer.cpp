// ImGui set-up with the Debian font files and the package's prebuilt backends.
#include "desktop/interface/imgui_layer.hpp"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "draw/fonts/game_fonts.hpp"

namespace hexisle {
namespace {

// Ties a Dear ImGui context to an SDL window and its OpenGL context. The constructor makes the
// context before the fonts, style and backends that live in it. A frame then runs from BeginFrame
// through the drawing to EndFrame, while events given to Feed update the capture state that the
// two wants functions read.
constexpr const char* kGlslVersion = "#version 330 core";

}  // namespace

ImGuiLayer::ImGuiLayer(SDL_Window* window, void* glContext) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the inspector's layout is not worth a file in the player's folder
    io.LogFilename = nullptr;
    labelFont_ = AddGameFonts(io, kFontFolder);
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window, glContext);
    ImGui_ImplOpenGL3_Init(kGlslVersion);
}

ImGuiLayer::~ImGuiLayer() {
    // The backends go first, since their shutdown still uses the ImGui context.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool ImGuiLayer::Feed(const SDL_Event& event) {
    return ImGui_ImplSDL2_ProcessEvent(&event);
}

bool ImGuiLayer::wantsPointer() const {
    return ImGui::GetIO().WantCaptureMouse;
}

bool ImGuiLayer::wantsKeyboard() const {
    return ImGui::GetIO().WantCaptureKeyboard;
}

void ImGuiLayer::BeginFrame() {
    // The backends come before ImGui::NewFrame, which reads the display size and elapsed time the
    // SDL one sets.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

ImDrawList& ImGuiLayer::backgroundList() const {
    return *ImGui::GetBackgroundDrawList();
}

void ImGuiLayer::EndFrame() {
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace hexisle
