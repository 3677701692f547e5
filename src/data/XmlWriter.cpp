/*
 * Turns a tree of XmlElement nodes into one string of XML text. WriteDocument puts the declaration
 * line first and then lets Write recurse from the root, every call appending to the same string
 * and passing its depth plus one to the children. Attribute values go through AppendEscaped;
 * element and attribute names are written as they stand, so callers must supply names that are
 * valid XML.
 */
#include "data/XmlWriter.h"

namespace VornQel {
namespace {

constexpr std::string_view kNewLine = "\r\n";
// The writer fills a 16-bit text buffer, so the declaration names that encoding; readers ignore it.
constexpr std::string_view kDeclaration = R"(<?xml version="1.0" encoding="utf-16" standalone="no"?>)";

void AppendEscaped(std::string& out, std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (char ch : value) {
        // Unsigned, because a plain char may be signed: a UTF-8 byte such as 0xC3 would then be
        // negative and pass for a control character below.
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                // Line breaks, tabs and other control characters would not survive a reader's attribute
                // normalisation; a character reference keeps them.
                if (c < 0x20) {
                    out += "&#x";
                    // The leading digit is left out when it is zero: a line feed (0x0A) becomes
                    // &#xA; and 0x1F becomes &#x1F;.
                    if (c >= 0x10) out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                    out += ';';
                } else {
                    out += ch;
                }
        }
    }
}

}  // namespace

std::string XmlElement::WriteDocument() const {
    std::string out(kDeclaration);
    out += kNewLine;
    Write(out, 0);
    return out;
}

void XmlElement::Write(std::string& out, int depth) const {
    out.append(static_cast<std::size_t>(depth), '\t');
    out += '<';
    out += m_name;
    for (const auto& [name, value] : m_attributes) {
        out += ' ';
        out += name;
        out += "=\"";
        AppendEscaped(out, value);
        out += '"';
    }
    if (m_children.empty()) {
        out += " />";
        return;
    }
    out += '>';
    for (const XmlElement& child : m_children) {
        out += kNewLine;
        child.Write(out, depth + 1);
    }
    out += kNewLine;
    out.append(static_cast<std::size_t>(depth), '\t');
    out += "</";
    out += m_name;
    out += '>';
}

}  // namespace VornQel
