// A pass over the JSON events that remembers the keys of each open object and where it stands.
#include "content/duplicate_json_keys.hpp"

#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

#include "content/island_schema.hpp"
#include "platform/json/json.hpp"

namespace hexisle {
namespace {

// Finds the first repeated key by listening to parser events instead of building a document. A
// stack holds one entry per open object or array: a start event pushes, an end event pops, and a
// finished value raises the count of its parent. Each entry carries its own path, so the pointer
// of a duplicate comes from the innermost entry and the key. A handler that returns false stops
// the parse.
class DuplicateKeyFinder : public nlohmann::json_sax<Json> {
  public:
    std::optional<std::string> duplicate;

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }

    bool start_object(std::size_t) override {
        // The path is worked out before the push, while the parent is still on top of the stack.
        _open.push_back(Container{PathOfNext(), true});
        return true;
    }
    bool key(string_t& name) override {
        Container& object = _open.back();
        if (!object.keys.insert(name).second) {
            duplicate = ChildPath(object.path, name);
            return false;
        }
        // Names the value that follows, in case it opens a container and needs a path.
        object.lastKey = name;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override {
        _open.push_back(Container{PathOfNext(), false});
        return true;
    }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    struct Container {
        std::string path;
        bool isObject = false;
        std::unordered_set<std::string> keys{};
        std::string lastKey{};
        std::size_t count = 0;  // elements finished so far, for arrays
    };

    [[nodiscard]] std::string PathOfNext() const {
        if (_open.empty())
            return {};
        const Container& parent = _open.back();
        return parent.isObject ? ChildPath(parent.path, parent.lastKey)
                               : ChildPath(parent.path, parent.count);
    }
    bool Value() {
        if (!_open.empty())
            ++_open.back().count;
        return true;
    }
    bool Close() {
        // The pop comes first, so that the closed container counts as one element of its parent.
        // In {"a":[{},{"b":1,"b":2}]} the second object thus gets index 1, and the result is
        // /a/1/b.
        _open.pop_back();
        return Value();
    }

    std::vector<Container> _open;
};

}  // namespace

std::optional<std::string> FindDuplicateJsonKey(std::string_view text) {
    DuplicateKeyFinder finder;
    // The parse result is dropped because false can mean a duplicate or broken text; only the
    // stored path tells them apart.
    static_cast<void>(Json::sax_parse(text.begin(), text.end(), &finder));
    return finder.duplicate;
}

}  // namespace hexisle
