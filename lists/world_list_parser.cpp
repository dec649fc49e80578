// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "world_list_parser.h"

#include <utility>

namespace mindwell::lists {
namespace {

// Lines held back before the first world: a listing's preamble is a few lines; a longer run
// without a world is a plain list's bad lines, reported without waiting longer.
constexpr std::size_t kMaxHeldBack = 64;

BadLine NotAUwp(std::string_view field, const std::string& reason) {
    return BadLine{"'" + std::string(field) + "' is not a UWP: " + reason};
}

}  // namespace

WorldListParser::WorldListParser(std::istream& list, std::size_t maxLineLength)
    : reader_(list, maxLineLength), maxLineLength_(maxLineLength) {}

std::optional<ListEntry> WorldListParser::Next() {
    while (ready_.empty()) {
        const std::optional<WorldListLine> line = reader_.Next();
        if (!line) {
            DecidePlain();
            if (ready_.empty()) return std::nullopt;
            break;
        }
        Take(*line);
    }
    ListEntry entry = std::move(ready_.front());
    ready_.pop_front();
    return entry;
}

void WorldListParser::DecidePlain() {
    if (layout_ == Layout::Undecided) layout_ = Layout::Plain;
    headerHeld_ = false;
    while (!heldBack_.empty()) {
        ready_.push_back(std::move(heldBack_.front()));
        heldBack_.pop_front();
    }
}

void WorldListParser::Take(const WorldListLine& line) {
    if (line.readError) {
        DecidePlain();
        ready_.push_back({line.number, BadLine{"cannot be read (" + *line.readError + ")"}});
        return;
    }
    if (line.tooLong) {
        // Not worth holding back: no preamble has lines that long.
        DecidePlain();
        ready_.push_back({line.number, BadLine{"the line is too long: more than " +
                                               std::to_string(maxLineLength_) +
                                               " bytes, where a world line is a name and a UWP"}});
        return;
    }
    const std::string_view text = line.text;
    if (IsBlankOrComment(text)) return;
    switch (layout_) {
        case Layout::Undecided:
            TakeUndecided(line.number, text);
            return;
        case Layout::Plain: {
            auto parsed = ParseWorldLine(text);
            if (auto* world = std::get_if<WorldInputs>(&parsed)) {
                ready_.push_back({line.number, std::move(*world)});
            } else if (auto* bad = std::get_if<BadLine>(&parsed)) {
                ready_.push_back({line.number, std::move(*bad)});
            }
            return;
        }
        case Layout::Columns:
            if (IsRuler(text)) return;
            TakeFields(line.number, places_.hex ? ColumnText(text, *places_.hex) : "",
                       places_.name ? ColumnText(text, *places_.name) : "",
                       ColumnText(text, places_.uwp));
            return;
        case Layout::Tabs:
            SplitAtTabs(text, fields_);
            TakeFields(line.number, TabField(fields_, places_.hex), TabField(fields_, places_.name),
                       TabField(fields_, places_.uwp));
            return;
        case Layout::Listing:
            TakeListing(line.number, text);
            return;
    }
}

void WorldListParser::TakeUndecided(std::uint64_t number, std::string_view text) {
    if (headerHeld_) {
        headerHeld_ = false;
        if (IsRuler(text)) {
            if (auto places = ColumnPlaces(header_, text)) {
                places_ = *places;
                layout_ = Layout::Columns;
                heldBack_.clear();
                return;
            }
        }
    }
    if (text.find('\t') != std::string_view::npos) {
        SplitAtTabs(text, fields_);
        if (auto places = TabPlaces(fields_)) {
            places_ = *places;
            layout_ = Layout::Tabs;
            heldBack_.clear();
            return;
        }
    }
    std::optional<FoundUwp> found = FindUwp(text);
    if (!found && HasWord(text, "UWP")) {
        // A header, whatever follows it: no error, and it may begin a listing's preamble.
        header_ = text;
        headerHeld_ = true;
        preamble_ = true;
        return;
    }
    if (!found) {
        heldBack_.push_back({number, BadLine{NoUwpReason(text)}});
        preamble_ = true;
        if (heldBack_.size() > kMaxHeldBack) DecidePlain();
        return;
    }
    if (preamble_ && HexBefore(text.substr(0, found->at))) {
        layout_ = Layout::Listing;
        heldBack_.clear();
        TakeListing(number, text);
        return;
    }
    DecidePlain();
    const std::string_view name = Trimmed(text.substr(0, found->at));
    if (!name.empty()) found->world.name = std::string(name);
    ready_.push_back({number, std::move(found->world)});
}

void WorldListParser::TakeFields(std::uint64_t number, std::string_view hex, std::string_view name,
                                 std::string_view uwp) {
    uwp = Trimmed(uwp);
    // A header repeated further down the file.
    if (IsName(uwp, "UWP")) return;
    if (uwp.empty()) {
        ready_.push_back(
            {number, BadLine{"no UWP in the UWP column; a UWP is a word such as B867889-C"}});
        return;
    }
    auto parsed = ParseUwp(uwp);
    if (auto* reason = std::get_if<std::string>(&parsed)) {
        ready_.push_back({number, NotAUwp(uwp, *reason)});
        return;
    }
    auto& world = std::get<WorldInputs>(parsed);
    name = Trimmed(name);
    hex = Trimmed(hex);
    if (!name.empty()) world.name = std::string(name);
    if (!hex.empty()) world.hex = std::string(hex);
    ready_.push_back({number, std::move(world)});
}

void WorldListParser::TakeListing(std::uint64_t number, std::string_view text) {
    std::optional<FoundUwp> found = FindUwp(text);
    if (!found) {
        ready_.push_back({number, BadLine{NoUwpReason(text)}});
        return;
    }
    std::string_view before = text.substr(0, found->at);
    if (const auto hexAt = HexBefore(before)) {
        found->world.hex = std::string(Trimmed(before.substr(*hexAt)));
        before = before.substr(0, *hexAt);
    }
    const std::string_view name = Trimmed(before);
    if (!name.empty()) found->world.name = std::string(name);
    ready_.push_back({number, std::move(found->world)});
}

}  // namespace mindwell::lists
