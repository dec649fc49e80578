// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "xml_scanner.h"

#include <charconv>
#include <cstdint>

namespace mindwell::lists {
namespace {

// XML counts only these four characters as white space, so a form feed or a vertical tab between
// attributes makes the tag fail.
bool IsXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A name stops at '=' as well as at blanks, '>' and '/', so "a=\"1\"" splits into the name "a" and
// "<br/>" gives the name "br".
bool EndsName(char c) {
    return IsXmlSpace(c) || c == '>' || c == '/' || c == '=';
}

// The name without its namespace prefix.
std::string_view LocalName(std::string_view name) {
    // Only the part after the last colon is kept, so "x:r:id" gives "id"; a name with no colon is
    // kept whole.
    const std::size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// The code must be at most 0x10FFFF, which NumericReference makes sure of; for example, 0xE9 gives
// 0xC3 and then 0xA9.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The character a numeric reference's digits ("65", "x41") name, where XML allows it.
std::optional<std::uint32_t> NumericReference(std::string_view digits) {
    int base = 10;
    // Only a lowercase 'x' marks a hex reference: "x41" is read in base 16 as 65, but "X41" is
    // read as decimal and is refused.
    if (!digits.empty() && digits.front() == 'x') {
        base = 16;
        digits.remove_prefix(1);
    }
    std::uint32_t code = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), code, base);
    // This refuses "&#;" and "&#x;", a value too large for 32 bits, and trailing characters such
    // as the 'a' in "65a".
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    // These are the characters XML allows, so "&#0;", other control characters, the surrogates,
    // 0xFFFE and 0xFFFF are all refused.
    const bool allowed = code == 0x9 || code == 0xA || code == 0xD ||
                         (code >= 0x20 && code <= 0xD7FF) || (code >= 0xE000 && code <= 0xFFFD) ||
                         (code >= 0x10000 && code <= 0x10FFFF);
    if (!allowed) return std::nullopt;
    return code;
}

}  // namespace

XmlScanner::Token XmlScanner::Next() {
    // Once the scanner is broken, every later call gives Broken again.
    if (broken_) return Token::Broken;
    // A self-closing tag sets this flag, so its End comes on the call after its Start and keeps
    // the same name.
    if (pendingEnd_) {
        pendingEnd_ = false;
        return Token::End;
    }
    while (at_ < xml_.size()) {
        if (xml_[at_] != '<') return CharacterData();
        const std::string_view rest = xml_.substr(at_);
        if (rest.starts_with("<![CDATA[")) return CharacterData();
        if (rest.starts_with("</")) return EndTag();
        // Comments and processing instructions give no token, and the loop goes on after them.
        if (rest.starts_with("<!") || rest.starts_with("<?")) {
            if (!SkipMarkup()) return Fail();
            continue;
        }
        // Any other '<' is read as a start tag; a '<' followed by a blank has an empty name and
        // fails.
        return StartTag();
    }
    return Token::Done;
}

std::optional<std::string_view> XmlScanner::Attribute(std::string_view name) const {
    // The first attribute with this local name wins, so of "a:id" and "b:id" only the value of
    // "a:id" is given.
    for (const auto& [attributeName, value] : attributes_) {
        if (attributeName == name) return value;
    }
    return std::nullopt;
}

XmlScanner::Token XmlScanner::Fail() {
    broken_ = true;
    return Token::Broken;
}

void XmlScanner::SkipBlanks() {
    while (at_ < xml_.size() && IsXmlSpace(xml_[at_])) ++at_;
}

bool XmlScanner::SkipMarkup() {
    const std::string_view rest = xml_.substr(at_);
    if (rest.starts_with("<!DOCTYPE")) return false;
    const std::string_view close = rest.starts_with("<!--") ? "-->" : ">";
    // The search begins after the opening "<!" or "<?"; anything other than a comment ends at its
    // first '>'.
    const std::size_t end = rest.find(close, 2);
    if (end == std::string_view::npos) return false;
    at_ += end + close.size();
    return true;
}

XmlScanner::Token XmlScanner::StartTag() {
    ++at_;
    const std::size_t nameStart = at_;
    while (at_ < xml_.size() && !EndsName(xml_[at_])) ++at_;
    if (at_ == nameStart) return Fail();
    // name_ points into the document, so it is valid only as long as the caller's text is.
    name_ = LocalName(xml_.substr(nameStart, at_ - nameStart));
    attributes_.clear();
    while (true) {
        SkipBlanks();
        if (at_ >= xml_.size()) return Fail();
        if (xml_[at_] == '>') {
            ++at_;
            return Token::Start;
        }
        if (xml_.substr(at_).starts_with("/>")) {
            at_ += 2;
            pendingEnd_ = true;
            return Token::Start;
        }
        const std::size_t attributeStart = at_;
        while (at_ < xml_.size() && !EndsName(xml_[at_])) ++at_;
        const std::string_view attribute = xml_.substr(attributeStart, at_ - attributeStart);
        SkipBlanks();
        // An attribute must have '=' and then a quoted value; a bare attribute such as "checked"
        // fails the whole tag.
        if (attribute.empty() || at_ >= xml_.size() || xml_[at_] != '=') return Fail();
        ++at_;
        SkipBlanks();
        if (at_ >= xml_.size() || (xml_[at_] != '"' && xml_[at_] != '\'')) return Fail();
        const char quote = xml_[at_++];
        // The value ends at the next quote of the same kind, so "'say \"hi\"'" keeps its double
        // quotes.
        const std::size_t valueEnd = xml_.find(quote, at_);
        if (valueEnd == std::string_view::npos) return Fail();
        std::string value;
        if (!Decode(xml_.substr(at_, valueEnd - at_), value)) return Fail();
        attributes_.emplace_back(LocalName(attribute), std::move(value));
        at_ = valueEnd + 1;
    }
}

XmlScanner::Token XmlScanner::EndTag() {
    at_ += 2;
    const std::size_t nameStart = at_;
    while (at_ < xml_.size() && !EndsName(xml_[at_])) ++at_;
    name_ = LocalName(xml_.substr(nameStart, at_ - nameStart));
    SkipBlanks();
    // Blanks are allowed before the '>', as in "</a >", but "</>" fails because its name is empty.
    if (name_.empty() || at_ >= xml_.size() || xml_[at_] != '>') return Fail();
    ++at_;
    return Token::End;
}

// Text and CDATA sections up to the next tag, comment or processing instruction, as one text.
XmlScanner::Token XmlScanner::CharacterData() {
    text_.clear();
    while (at_ < xml_.size()) {
        const std::string_view rest = xml_.substr(at_);
        if (rest.starts_with("<![CDATA[")) {
            const std::size_t end = rest.find("]]>");
            if (end == std::string_view::npos) return Fail();
            // The 9 bytes skipped are "<![CDATA["; the content is copied as it stands, with no
            // references replaced, and end + 3 steps past "]]>".
            text_.append(rest.substr(9, end - 9));
            at_ += end + 3;
            continue;
        }
        // A comment ends the text too, so "a<!--c-->b" gives two Text tokens, "a" and then "b".
        if (rest.front() == '<') break;
        // When no '<' is left, find gives npos, and the text runs to the end of the document.
        const std::size_t end = std::min(rest.find('<'), rest.size());
        if (!Decode(rest.substr(0, end), text_)) return Fail();
        at_ += end;
    }
    return Token::Text;
}

bool XmlScanner::Decode(std::string_view raw, std::string& out) {
    while (!raw.empty()) {
        const std::size_t stop = raw.find_first_of("&\r");
        out.append(raw.substr(0, stop));
        if (stop == std::string_view::npos) return true;
        // A line end written CR LF or CR is read as LF, as every XML reader reads it; a CR of
        // the text's own is written as a reference.
        if (raw[stop] == '\r') {
            out += '\n';
            // "\r\n" and a lone "\r" each become a single "\n".
            raw.remove_prefix(raw.substr(stop).starts_with("\r\n") ? stop + 2 : stop + 1);
            continue;
        }
        raw.remove_prefix(stop + 1);
        const std::size_t semicolon = raw.find(';');
        if (semicolon == std::string_view::npos) return false;
        const std::string_view reference = raw.substr(0, semicolon);
        // The output is never scanned again, so "&amp;lt;" gives "&lt;" and not '<'; for example,
        // "&#65;" gives "A".
        raw.remove_prefix(semicolon + 1);
        if (reference == "lt") {
            out += '<';
        } else if (reference == "gt") {
            out += '>';
        } else if (reference == "amp") {
            out += '&';
        } else if (reference == "quot") {
            out += '"';
        } else if (reference == "apos") {
            out += '\'';
        } else if (reference.starts_with('#')) {
            const auto code = NumericReference(reference.substr(1));
            if (!code) return false;
            AppendUtf8(out, *code);
        } else {
            // A named reference that is not one of the five, such as "&nbsp;", fails the whole
            // token.
            return false;
        }
    }
    return true;
}

}  // namespace mindwell::lists
