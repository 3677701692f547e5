#pragma once
// The writer of the local files' XML form: the "utf-16" declaration, one tab per nesting level, CR LF line
// ends, no line end after the last tag, and childless elements in the short form with a blank before the
// slash ("<Options Music=\"50\" />").
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace VornQel {

class XmlElement {
public:
    explicit XmlElement(std::string name) : m_name(std::move(name)) {}

    XmlElement& Attribute(std::string name, std::string value) {
        m_attributes.emplace_back(std::move(name), std::move(value));
        return *this;
    }
    // The reference stays valid while further children are added.
    XmlElement& Child(std::string name) { return m_children.emplace_back(std::move(name)); }

    // The whole document: declaration line, then this element as its root.
    std::string WriteDocument() const;

private:
    void Write(std::string& out, int depth) const;

    std::string m_name;
    std::vector<std::pair<std::string, std::string>> m_attributes;
    std::deque<XmlElement> m_children;
};

}  // namespace VornQel
