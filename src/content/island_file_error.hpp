// IslandFileError: why an island description was refused, naming the file, the JSON path of the
// offending value and the problem.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace hexisle {

class IslandFileError : public std::runtime_error {
  public:
    // `jsonPath` is a JSON pointer ("/hexes/12/costPurchase"); the document itself reads "/".
    IslandFileError(std::string file, std::string jsonPath, std::string problem)
        : std::runtime_error(file + ": " + jsonPath + ": " + problem),
          _file(std::move(file)),
          _jsonPath(std::move(jsonPath)),
          _problem(std::move(problem)) {}

    [[nodiscard]] const std::string& file() const noexcept { return _file; }
    [[nodiscard]] const std::string& jsonPath() const noexcept { return _jsonPath; }
    [[nodiscard]] const std::string& problem() const noexcept { return _problem; }

  private:
    std::string _file;
    std::string _jsonPath;
    std::string _problem;
};

}  // namespace hexisle
