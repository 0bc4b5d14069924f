#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Something is wrong with the content. The message names the file, and the line where there is one.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Attribute {
    std::string name, value;
};

// One element of content, with its templates, repeats and expressions already worked out.
struct Node {
    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<std::shared_ptr<const Node>> children;
    std::string text;
    std::string_view file;  // interned: lives as long as the process
    int line = 0;

    const std::string* Find(std::string_view attribute) const;
    std::string_view Get(std::string_view attribute, std::string_view fallback = {}) const;
    void Set(std::string_view attribute, std::string value);
    // Throws a ContentError that points at this element.
    [[noreturn]] void Fail(std::string_view message) const;
};

using NodePtr = std::shared_ptr<const Node>;

std::string_view InternFileName(std::string_view name);

}  // namespace Engine
