// The JSON events of a text, with the keys and count of each open container and where it stands.
#include "platform/json/json_shape_scan.hpp"

#include <unordered_set>
#include <vector>

#include "platform/json/json.hpp"

namespace hexisle {
namespace {

// Walks JSON text as a stream of parser events, without building a document, and reports the first
// repeated key or overfull container with its JSON pointer. FindJsonShapeProblem runs the scanner;
// a handler that returns false stops the parse, and the answer is whatever `found` holds by then.
// The stack of open containers mirrors the nesting: opening pushes, closing pops and then counts
// the finished container as one value of its parent. Malformed text and nesting past the limit
// stop the scan without a problem being set.
class ShapeScanner : public nlohmann::json_sax<Json> {
  public:
    explicit ShapeScanner(const JsonShapeLimits& limits) : _limits(limits) {}

    std::optional<JsonShapeProblem> found;

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }

    bool start_object(std::size_t) override { return Open(true); }
    // The key event comes before its value's event, so lastKey is already set when a nested
    // container asks for its path. Names arrive with escapes decoded, so two spellings of one key
    // count as the same.
    bool key(string_t& name) override {
        Container& object = _open.back();
        if (!object.keys.insert(name).second) {
            found = {JsonPointerChild(object.path, name), "key given twice in one object"};
            return false;
        }
        object.lastKey = name;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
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
        std::size_t count = 0;  // values finished so far
    };

    // Only finished values are counted, so an array's count is also the index of the value about
    // to start: after two elements of "/a" the next is "/a/2".
    [[nodiscard]] std::string PathOfNext() const {
        if (_open.empty())
            return {};
        const Container& parent = _open.back();
        return parent.isObject ? JsonPointerChild(parent.path, parent.lastKey)
                               : JsonPointerChild(parent.path, parent.count);
    }
    // With maxDepth 2 the third nested container is refused, as two are already open.
    bool Open(bool isObject) {
        // Each open container keeps a set of keys: hostile nesting must not build millions.
        if (_open.size() >= static_cast<std::size_t>(_limits.maxDepth))
            return false;
        // The path is worked out before the push, while the parent is still on top of the stack.
        _open.push_back(Container{PathOfNext(), isObject});
        return true;
    }
    bool Value() {
        if (_open.empty())
            return true;
        Container& parent = _open.back();
        // The limit itself is allowed: with maxElements 3 the fourth value fails.
        if (++parent.count > _limits.maxElements) {
            found = {parent.path, "more than " + std::to_string(_limits.maxElements) +
                                      (parent.isObject ? " members" : " elements")};
            return false;
        }
        return true;
    }
    bool Close() {
        // Popped first so that Value counts against the parent; for the root the stack is then
        // empty and nothing is counted.
        _open.pop_back();
        return Value();
    }

    JsonShapeLimits _limits;
    std::vector<Container> _open;
};

}  // namespace

std::optional<JsonShapeProblem> FindJsonShapeProblem(std::string_view text,
                                                     const JsonShapeLimits& limits) {
    ShapeScanner scanner(limits);
    try {
        static_cast<void>(Json::sax_parse(text.begin(), text.end(), &scanner));
    } catch (const Json::exception&) {
        // Whatever the library throws is malformed text, the parser's to report.
        return std::nullopt;
    }
    return scanner.found;
}

// Escapes a key as a JSON pointer token: "a/b~c" under "" becomes "/a~1b~0c". Going character by
// character keeps the "~" it adds from being escaped again.
std::string JsonPointerChild(const std::string& path, std::string_view key) {
    std::string child = path + "/";
    for (const char c : key) {
        if (c == '~')
            child += "~0";
        else if (c == '/')
            child += "~1";
        else
            child += c;
    }
    return child;
}

std::string JsonPointerChild(const std::string& path, std::size_t index) {
    return path + "/" + std::to_string(index);
}

}  // namespace hexisle
