// ImGui set-up with the packed font files and the ES 3 backend compiled from its sources.
#include "web/imgui_web_layer.hpp"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include "draw/fonts/game_fonts.hpp"

namespace hexisle {
namespace {

// Runs one ImGui context on top of the page's current WebGL2 context. The constructor sets up
// ImGui and then its OpenGL backend, and the destructor takes them down in the opposite order. A
// frame goes from BeginFrame through the callers' drawing to EndFrame, which sends the collected
// lists to the canvas.
constexpr const char* kGlslVersion = "#version 300 es";
}  // namespace

ImGuiWebLayer::ImGuiWebLayer() {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Null names keep ImGui from writing its ini and log files.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    labelFont_ = AddGameFonts(io, kWebFontFolder);
    ImGui::StyleColorsDark();
    ImGui_ImplOpenGL3_Init(kGlslVersion);
}

ImGuiWebLayer::~ImGuiWebLayer() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext();
}

void ImGuiWebLayer::FeedPointer(glm::vec2 at, bool held) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = ImVec2(at.x, at.y);
    io.MouseDown[0] = held;
}

bool ImGuiWebLayer::wantsPointer() const {
    return ImGui::GetIO().WantCaptureMouse;
}

void ImGuiWebLayer::BeginFrame(glm::vec2 points, glm::vec2 pixels, float seconds) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(points.x, points.y);
    io.DisplayFramebufferScale = ImVec2(pixels.x / points.x, pixels.y / points.y);
    // ImGui needs a positive time step, so a frame of 0 seconds counts as 1/60.
    io.DeltaTime = seconds > 0.f ? seconds : 1.f / 60.f;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
}

ImDrawList& ImGuiWebLayer::backgroundList() const {
    return *ImGui::GetBackgroundDrawList();
}

void ImGuiWebLayer::EndFrame() {
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace hexisle
