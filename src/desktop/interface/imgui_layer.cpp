// ImGui set-up with the Debian font files and the package's prebuilt backends.
#include "desktop/interface/imgui_layer.hpp"

#include <filesystem>
#include <string>

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "platform/core/log.hpp"

namespace hexisle {
namespace {

constexpr const char* kGlslVersion = "#version 330 core";
constexpr const char* kMissingFont = "Font file missing, the built-in font stands in: ";

ImFont* LoadFont(ImGuiIO& io, const char* file, float pixels) {
    const std::filesystem::path path = std::filesystem::path(kFontFolder) / file;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        Log::ProgramWarning(kMissingFont + path.string());
        return nullptr;
    }
    return io.Fonts->AddFontFromFileTTF(path.c_str(), pixels);
}

}  // namespace

ImGuiLayer::ImGuiLayer(SDL_Window* window, void* glContext) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the inspector's layout is not worth a file in the player's folder
    io.LogFilename = nullptr;
    // The first font is ImGui's default, used by the inspector.
    if (!LoadFont(io, kToolFontFile, kToolFontPixels))
        io.Fonts->AddFontDefault();
    labelFont_ = LoadFont(io, kLabelFontFile, kLabelFontPixels);
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window, glContext);
    ImGui_ImplOpenGL3_Init(kGlslVersion);
}

ImGuiLayer::~ImGuiLayer() {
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
