// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The elements and text of an XML document, one at a time, for the few parts of a workbook that a
// list is read from. Enough of XML for what spreadsheets write: elements and their attributes,
// text with the five named references and numeric ones, CDATA sections; comments and processing
// instructions skipped. A document type is refused rather than read, so that no entity of a
// file's own is ever expanded. Names are given without their namespace prefix. Any input gives
// tokens and then Done or Broken, in time linear in its length.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mindwell::lists {

class XmlScanner {
public:
    explicit XmlScanner(std::string_view xml) : xml_(xml) {}

    // Start: an element begins (an empty element gives Start, then End); End: it ends; Text: the
    // text between tags; Done: the document has ended; Broken: it is not XML as written above,
    // and nothing follows.
    enum class Token { Start, End, Text, Done, Broken };
    Token Next();

    // The local name of the element begun or ended.
    std::string_view Name() const { return name_; }
    // The element begun's attribute of that local name, its references replaced.
    std::optional<std::string_view> Attribute(std::string_view name) const;
    // The text given, its references replaced.
    const std::string& Text() const { return text_; }

private:
    Token Fail();
    Token StartTag();
    Token EndTag();
    Token CharacterData();
    // Skips what starts "<!" or "<?" other than a CDATA section; false where it is not closed or
    // is a document type.
    bool SkipMarkup();
    // Appends `raw` to `out` with its references replaced; false on a reference not known.
    static bool Decode(std::string_view raw, std::string& out);
    void SkipBlanks();

    std::string_view xml_;
    std::size_t at_ = 0;
    std::string_view name_;
    std::vector<std::pair<std::string_view, std::string>> attributes_;
    std::string text_;
    bool pendingEnd_ = false;  // an empty element's End is next
    bool broken_ = false;
};

}  // namespace mindwell::lists
