// MethodMarks: the hook marks of one behaviour's methods, as its DeclareMethodMarks lists them.
//
//   void DeclareMethodMarks(MethodMarks& marks) override {
//       marks.Mark<method_inject::LogAttribute>("Collect");
//       Base::DeclareMethodMarks(marks);
//   }
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/method_hook_marks.hpp"

namespace hexisle {

class MethodMarks {
  public:
    struct Marked {
        std::string method;
        std::shared_ptr<method_inject::InjectPrefixAndPostfixAttribute> mark;
    };

    template <std::derived_from<method_inject::InjectPrefixAndPostfixAttribute> M, class... Args>
    M& Mark(std::string_view method, Args&&... args) {
        auto mark = std::make_shared<M>(std::forward<Args>(args)...);
        M& made = *mark;
        marked_.push_back({std::string(method), std::move(mark)});
        return made;
    }

    [[nodiscard]] const std::vector<Marked>& marked() const noexcept { return marked_; }

  private:
    std::vector<Marked> marked_;
};

}  // namespace hexisle
