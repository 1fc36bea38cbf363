// ICoinTexts: what a generator needs of the floating texts: a "+N" coin text at a point.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace hexisle {

// The interface's floating texts implement it, so production needs no knowledge of them.
class ICoinTexts {
  public:
    virtual ~ICoinTexts() = default;
    virtual void ShowCoinText(glm::vec3 position, std::int32_t coins) = 0;
};

}  // namespace hexisle
