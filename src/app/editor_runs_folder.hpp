// EditorRunsFolder: the temporary folder one editing session's runs write to, gone with it.
#pragma once

#include <filesystem>

namespace hexisle {

class EditorRunsFolder {
  public:
    // Makes this process's folder under `parent`, first removing those left there by editor
    // processes that no longer run (a crash leaves its folder behind).
    explicit EditorRunsFolder(
        const std::filesystem::path& parent = std::filesystem::temp_directory_path());
    ~EditorRunsFolder();
    EditorRunsFolder(const EditorRunsFolder&) = delete;
    EditorRunsFolder& operator=(const EditorRunsFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace hexisle
