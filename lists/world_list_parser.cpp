// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "world_list_parser.h"

#include <algorithm>
#include <utility>

#include "separated_fields.h"
#include "text_rules.h"

namespace mindwell::lists {
namespace {

// Closes a reason where the UWP column is empty or missing and no UWP stands elsewhere, so the
// message shows the shape that was wanted.
constexpr std::string_view kUwpExample = "a UWP is a word such as B867889-C";

// The characters of `text` before its byte `at`.
std::size_t CharactersBefore(std::string_view text, std::size_t at) {
    // Only bytes that start a character are counted, so a message's "character N" matches the
    // columns as the list counts them: in "é X", X starts at byte 3 but is character 3, since the
    // two bytes of é count once.
    const std::string_view before = text.substr(0, at);
    return static_cast<std::size_t>(std::count_if(before.begin(), before.end(), StartsCharacter));
}

// A header further down a column-aligned or separated list, which holds no UWP: it names the UWP
// column and another.
bool IsLaterHeader(std::string_view text) {
    // A second column name is needed, so a line that merely mentions UWP is still reported as a
    // bad line rather than passed over as a header.
    return HasWord(text, "UWP") && (HasWord(text, "Hex") || HasWord(text, "Name"));
}

}  // namespace

// The record collector gets the same cap as a single line, so a quoted record spanning lines is
// bounded by the same bytes that its message names.
WorldListParser::WorldListParser(ListBytes& list, std::size_t maxLineLength)
    : reader_(list, maxLineLength),
      maxLineLength_(maxLineLength),
      notClosedWithinCap_("a quoted field begun on this line is not closed within " +
                          std::to_string(maxLineLength) + " bytes"),
      records_(maxLineLength) {}

// Queued lines come before fresh ones, so lines broken off an open record are re-read in their
// order. At the end of input an open record is reported and a held-back preamble is let out, since
// no later line can decide the layout. Nothing is returned only once the input is spent and
// nothing is ready.
std::optional<ListEntry> WorldListParser::Next() {
    while (ready_.empty()) {
        if (records_.Queued()) {
            TakeQueued();
            continue;
        }
        const std::optional<ListLine> line = reader_.Next();
        if (!line) {
            CloseRecord();
            DecidePlain();
            break;
        }
        Take(*line);
    }
    if (ready_.empty()) return std::nullopt;
    ListEntry entry = std::move(ready_.front());
    ready_.pop_front();
    return entry;
}

// The held-back lines were kept as a possible preamble; once the list is plain they are its bad
// lines and go out in the order they were read. The held header is dropped so that no later ruler
// is matched to it.
void WorldListParser::DecidePlain() {
    if (layout_ == Layout::Undecided) layout_ = Layout::Plain;
    headerHeld_ = false;
    while (!heldBack_.empty()) {
        ready_.push_back(std::move(heldBack_.front()));
        heldBack_.pop_front();
    }
}

// `text` is empty for lines whose bytes were not kept, and a bad line then shows nothing.
void WorldListParser::TakeBad(std::uint64_t number, std::string reason, std::string_view text) {
    ready_.push_back({number, BadLine{std::move(reason), ShownLine(text)}});
}

void WorldListParser::CloseRecord() {
    // The lines read afresh may open another.
    while (records_.Open() || records_.Queued()) {
        if (!records_.Open()) {
            TakeQueued();
            continue;
        }
        const HeldLine first = records_.BreakOff();
        TakeBad(first.number, "a quoted field begun on this line is never closed", first.text);
    }
}

void WorldListParser::TakeQueued() {
    const HeldLine line = records_.TakeQueued();
    TakeText(line.number, line.text);
}

void WorldListParser::Take(const ListLine& line) {
    using Kind = ListLine::Kind;
    // An open record and an undecided layout are settled first, so that this line's message comes
    // after those of every line before it.
    if (line.kind != Kind::Text) {
        CloseRecord();
        // Not worth holding back: no preamble has such lines.
        DecidePlain();
    }
    switch (line.kind) {
        case Kind::Unreadable:
            TakeBad(line.number, "cannot be read (" + line.readError + ")", {});
            return;
        case Kind::TooLong:
            TakeBad(line.number,
                    "the line is too long: more than " + std::to_string(maxLineLength_) +
                        " bytes, where a world line is a name and a UWP",
                    {});
            return;
        case Kind::Binary:
            TakeBad(line.number,
                    "a NUL character: this is a binary file, not a list of worlds, and is read no "
                    "further",
                    {});
            return;
        case Kind::Text:
            TakeText(line.number, WithoutByteOrderMark(line.text));
            return;
    }
}

void WorldListParser::TakeText(std::uint64_t number, std::string_view text) {
    // A line inside an open record is part of a quoted field, so even a blank or comment-shaped
    // line goes to it.
    if (records_.Open()) {
        TakeRecordLine(number, text);
        return;
    }
    if (IsBlankOrComment(text)) return;
    switch (layout_) {
        case Layout::Undecided:
            TakeUndecided(number, text);
            return;
        case Layout::Plain: {
            auto parsed = ParseWorldLine(text);
            if (auto* world = std::get_if<WorldInputs>(&parsed)) {
                ready_.push_back({number, std::move(*world)});
            } else if (auto* bad = std::get_if<BadLine>(&parsed)) {
                ready_.push_back({number, std::move(*bad)});
            }
            return;
        }
        case Layout::Columns:
        case Layout::Tabs:
        case Layout::Csv:
            TakeArranged(number, text);
            return;
        case Layout::Listing:
            TakeListing(number, text);
            return;
    }
}

std::optional<WorldListParser::Layout> WorldListParser::SeparatedHeader(std::string_view text) {
    // Tabs are tried before commas, so a tab-separated header whose names hold commas is read as
    // tabs. `headerFields_` is filled afresh on each try, and a layout is taken only when its
    // fields name the needed columns.
    for (const auto& [separator, layout] :
         {std::pair{'\t', Layout::Tabs}, std::pair{',', Layout::Csv}}) {
        if (!SeparatesOutsideQuotes(text, separator) ||
            !SplitFields(text, separator, headerFields_)) {
            continue;
        }
        if (auto places = SeparatedPlaces(headerFields_)) {
            places_ = *places;
            return layout;
        }
    }
    return std::nullopt;
}

bool WorldListParser::StartsColumns(std::string_view text) {
    // A held header must be followed at once by its ruler: one line in between and it is dropped.
    if (!headerHeld_) return false;
    // A header not followed by its ruler is passed over, wherever it stands.
    headerHeld_ = false;
    if (!IsRuler(text)) return false;
    const auto places = ColumnPlaces(header_, text);
    if (!places) return false;
    places_ = *places;
    layout_ = Layout::Columns;
    return true;
}

// The checks run in order: a ruler under a held header, a separated header, then a UWP on the
// line. A line with "UWP" but no UWP is a header; any other line without one is held back as bad
// until the layout is known.
void WorldListParser::TakeUndecided(std::uint64_t number, std::string_view text) {
    if (StartsColumns(text)) {
        heldBack_.clear();
        return;
    }
    if (const auto layout = SeparatedHeader(text)) {
        layout_ = *layout;
        heldBack_.clear();
        return;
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
        heldBack_.push_back({number, BadLine{NoUwpReason(text), ShownLine(text)}});
        preamble_ = true;
        // Bounds the lines kept while undecided; past it the list is taken as plain and they go
        // out as bad lines.
        if (heldBack_.size() > kMaxPreamble) DecidePlain();
        return;
    }
    // A UWP with a hex before it, after a preamble, makes the list a listing, and the preamble
    // lines are dropped as its heading rather than reported.
    if (preamble_ && HexBefore(text.substr(0, found->at))) {
        layout_ = Layout::Listing;
        heldBack_.clear();
        TakeListing(number, text);
        return;
    }
    // Lets out the held-back lines before this world, so entries keep the order of their lines.
    DecidePlain();
    found->world.name = GivenText(text.substr(0, found->at));
    ready_.push_back({number, std::move(found->world)});
}

void WorldListParser::TakeArranged(std::uint64_t number, std::string_view text) {
    // A header and ruler further down give the columns again. In columns a ruler line is skipped;
    // separated lines go through the records, as a quoted field may span lines.
    if (StartsColumns(text)) return;
    if (layout_ == Layout::Columns) {
        if (!IsRuler(text)) TakeFields(number, text);
        return;
    }
    TakeRecordLine(number, text);
}

void WorldListParser::TakeRecordLine(std::uint64_t number, std::string_view text) {
    const auto step = records_.Take({number, text}, layout_ == Layout::Tabs ? '\t' : ',', fields_);
    switch (step.kind) {
        case SeparatedRecords::Step::Kind::Open:
            return;
        case SeparatedRecords::Step::Kind::Whole:
            TakeFields(step.line.number, step.line.text);
            return;
        case SeparatedRecords::Step::Kind::Broken:
            TakeBad(step.line.number, notClosedWithinCap_, step.line.text);
            return;
    }
}

void WorldListParser::TakeFields(std::uint64_t number, std::string_view text) {
    const bool columns = layout_ == Layout::Columns;
    // Columns are cut from the line by their places; separated fields come from `fields_`, filled
    // when the record was whole.
    const auto field = [&](std::optional<FieldPlaces::Span> place) -> std::string_view {
        if (!columns) return SeparatedField(fields_, place);
        return place ? ColumnText(text, *place) : std::string_view{};
    };
    const std::string_view uwp = Trimmed(field(places_.uwp));
    auto parsed = ParseUwp(uwp);
    if (auto* world = std::get_if<WorldInputs>(&parsed)) {
        // Separated fields are read back through the table's guarding and quoting; column text is
        // only trimmed.
        world->name = columns ? GivenText(field(places_.name)) : TableText(field(places_.name));
        world->hex = columns ? GivenText(field(places_.hex)) : TableHex(field(places_.hex));
        ready_.push_back({number, std::move(*world)});
        return;
    }
    // A UWP field holding "UWP" is a repeated header. Only then, or with no UWP on the line at
    // all, is a line a header: a separated one takes its layout and places, and one that spans
    // lines is not held for a ruler.
    const bool repeated = IsName(uwp, "UWP");
    if (repeated || !FindUwp(text)) {
        if (const auto layout = SeparatedHeader(text)) {
            layout_ = *layout;
            return;
        }
        if (repeated || IsLaterHeader(text)) {
            if (columns || text.find('\n') == std::string_view::npos) {
                header_ = text;
                headerHeld_ = true;
            }
            return;
        }
    }
    TakeBad(number, ArrangedReason(text, uwp), text);
}

std::string WorldListParser::ArrangedReason(std::string_view text, std::string_view uwp) const {
    const bool columns = layout_ == Layout::Columns;
    // Places are counted from 0 and shown from 1. With the UWP in field 3 and a line of 2 fields,
    // the reason reads "the UWP column (field 3) is missing: the line has 2 fields", then the UWP
    // example.
    const std::size_t place = places_.uwp.begin + 1;
    std::string reason = "the UWP column (" + std::string(columns ? "from character " : "field ") +
                         std::to_string(place) + ")";
    if (!columns && fields_.size() < place) {
        reason += " is missing: the line has " + std::to_string(fields_.size()) +
                  (fields_.size() == 1 ? " field" : " fields");
    } else if (uwp.empty()) {
        reason += " is empty; " + std::string(kUwpExample);
    } else {
        // Called only after ParseUwp of the same text has failed in TakeFields, so it gives the
        // reason here.
        reason += " holds '" + std::string(uwp) +
                  "', which is not a UWP: " + std::get<std::string>(ParseUwp(uwp));
    }
    // A UWP elsewhere on the line says that the line is out of its columns.
    std::string elsewhere;
    if (columns) {
        // FindUwp gives a byte; it is shown as the character number that the column places count
        // in.
        if (const auto found = FindUwp(text)) {
            elsewhere = "character " + std::to_string(CharactersBefore(text, found->at) + 1);
        }
    } else {
        for (std::size_t at = 0; at < fields_.size() && elsewhere.empty(); ++at) {
            if (std::holds_alternative<WorldInputs>(ParseUwp(Trimmed(fields_[at])))) {
                elsewhere = "field " + std::to_string(at + 1);
            }
        }
    }
    if (!elsewhere.empty()) {
        reason += "; a UWP stands at " + elsewhere + ": is the line out of its columns?";
    } else if (!columns && fields_.size() < place) {
        reason += "; " + std::string(kUwpExample);
    }
    return reason;
}

void WorldListParser::TakeListing(std::uint64_t number, std::string_view text) {
    std::optional<FoundUwp> found = FindUwp(text);
    if (!found) {
        TakeBad(number, NoUwpReason(text), text);
        return;
    }
    std::string_view before = text.substr(0, found->at);
    if (const auto hexAt = HexBefore(before)) {
        // The hex is the text from where HexBefore places it up to the UWP; what stands before the
        // hex, trimmed, is the name.
        found->world.hex = GivenText(before.substr(*hexAt));
        before = before.substr(0, *hexAt);
    }
    found->world.name = GivenText(before);
    ready_.push_back({number, std::move(found->world)});
}

}  // namespace mindwell::lists
