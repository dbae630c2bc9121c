#include "platform/Pattern.h"

#include <optional>

namespace sorvex {
namespace {

// In characters.
struct Match {
    std::size_t begin;
    std::size_t end;
};

// Follows all paths through the automaton at once, a character at a time. Of paths that meet in a state only the
// one that began first goes on, which is what bounds the work.
class Matcher {
public:
    Matcher(const PatternProgram& program, const std::vector<Character>& text)
        : program_(program), text_(text), visited_(program.size()) {}

    std::optional<Match> Find(std::size_t from, bool allowEmpty) {
        best_.reset();
        allowEmpty_ = allowEmpty;
        waiting_.clear();
        ++round_;
        for (position_ = from;; Advance()) {
            if (!best_) Enter(0, position_);
            if (position_ == text_.size() || (best_ && waiting_.empty())) return best_;
        }
    }

private:
    struct Path {
        int state;
        std::size_t begin;
    };

    void Advance() {
        const char32_t key = text_[position_++].key;
        ++round_;
        advancing_.swap(waiting_);
        waiting_.clear();
        for (const Path& path : advancing_) {
            if (best_ && path.begin > best_->begin) break;
            if (program_[path.state].takes.Holds(key)) Enter(path.state + 1, path.begin);
        }
    }

    // Goes on until every branch has matched or waits for a character.
    void Enter(int first, std::size_t begin) {
        for (pending_.push_back(first); !pending_.empty();) {
            const int index = pending_.back();
            pending_.pop_back();
            if (index == std::ssize(program_)) {
                if (allowEmpty_ || position_ > begin) best_ = Match{begin, position_};
            } else if (std::exchange(visited_[index], round_) != round_) {
                Visit({index, begin});
            }
        }
    }

    void Visit(const Path& path) {
        using enum PatternState::Kind;
        const PatternState& state = program_[path.state];
        if (state.kind == Take) waiting_.push_back(path);
        if (state.kind == Fork || state.kind == Jump) pending_.push_back(path.state + state.distance);
        if (state.kind == Fork || (state.kind == AtStart && position_ == 0) ||
            (state.kind == AtEnd && position_ == text_.size())) {
            pending_.push_back(path.state + 1);
        }
    }

    const PatternProgram& program_;
    const std::vector<Character>& text_;
    std::vector<std::size_t> visited_;  // the round in which each state was last entered
    std::vector<Path> waiting_;         // in the order of their beginning
    std::vector<Path> advancing_;
    std::vector<int> pending_;
    std::size_t round_ = 0;
    std::size_t position_ = 0;
    bool allowEmpty_ = false;
    std::optional<Match> best_;
};

}  // namespace

Pattern::Pattern(std::wstring_view pattern, Comparing comparing)
    : comparing_(comparing), program_(CompilePattern(pattern, comparing)) {}

std::wstring Pattern::Quote(std::wstring_view text) {
    constexpr std::wstring_view kSpecial = L"^(|)+*?.[]$\\-";
    std::wstring quoted;
    for (const wchar_t c : text) {
        if (kSpecial.find(c) != kSpecial.npos) quoted += L'\\';
        quoted += c;
    }
    return quoted;
}

bool Pattern::IsFoundIn(std::wstring_view text) const {
    const std::vector<Character> characters = ReadCharacters(text, comparing_);
    return Matcher(program_, characters).Find(0, true).has_value();
}

Strings Pattern::Split(std::wstring_view text) const {
    if (program_.empty()) return {std::wstring(text)};
    const std::vector<Character> characters = ReadCharacters(text, comparing_);
    const auto at = [&](std::size_t i) {
        return i < characters.size() ? text.begin() + characters[i].offset : text.end();
    };

    Matcher matcher(program_, characters);
    Strings pieces;
    std::size_t from = 0;
    while (const std::optional<Match> match = matcher.Find(from, false)) {
        pieces.emplace_back(at(from), at(match->begin));
        from = match->end;
    }
    pieces.emplace_back(at(from), text.end());
    return pieces;
}

}  // namespace sorvex
