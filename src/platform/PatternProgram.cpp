#include "platform/PatternProgram.h"

#include <algorithm>
#include <iterator>

#include "platform/Error.h"

namespace sorvex {
namespace {

using enum PatternState::Kind;

// Bounds the compiler's recursion.
constexpr int kDeepestGroup = 100;

int Length(const PatternProgram& program) {
    return static_cast<int>(program.size());
}

void Append(PatternProgram& program, PatternProgram more) {
    std::ranges::move(more, std::back_inserter(program));
}

void MakeOptional(PatternProgram& program) {
    program.insert(program.begin(), {Fork, Length(program) + 1});
}

class Compiler {
public:
    Compiler(std::wstring_view pattern, Comparing comparing)
        : pattern_(ReadCharacters(pattern, comparing)), comparing_(comparing) {}

    PatternProgram Compile() {
        PatternProgram program = Alternatives(0);
        Require(IsAtEnd());
        return program;
    }

private:
    static void Require(bool wellFormed) {
        if (!wellFormed) throw Error(L"Malformed pattern");
    }

    bool IsAtEnd() const { return next_ == pattern_.size(); }
    bool Sees(char32_t c, std::size_t ahead = 0) const {
        return next_ + ahead < pattern_.size() && pattern_[next_ + ahead].written == c;
    }
    bool Skip(char32_t c) { return Sees(c) && ++next_; }

    PatternProgram Alternatives(int depth) {
        Require(depth <= kDeepestGroup);
        PatternProgram program = Sequence(depth);
        while (Skip(U'|')) {
            PatternProgram other = Sequence(depth);
            program.push_back({Jump, Length(other) + 1});
            MakeOptional(program);
            Append(program, std::move(other));
        }
        return program;
    }

    PatternProgram Sequence(int depth) {
        PatternProgram program;
        while (!IsAtEnd() && !Sees(U'|') && !Sees(U')')) Append(program, Repetition(depth));
        return program;
    }

    bool SeesRepeat() const { return Sees(U'*') || Sees(U'+') || Sees(U'?'); }

    PatternProgram Repetition(int depth) {
        Require(!SeesRepeat());
        PatternProgram program = Atom(depth);
        for (; SeesRepeat(); ++next_) {
            if (!Sees(U'?')) program.push_back({Fork, -Length(program)});
            if (!Sees(U'+')) MakeOptional(program);
        }
        return program;
    }

    PatternProgram Atom(int depth) {
        if (Skip(U'^')) return {{AtStart}};
        if (Skip(U'$')) return {{AtEnd}};
        if (Skip(U'(')) {
            PatternProgram group = Alternatives(depth + 1);
            Require(Skip(U')'));
            return group;
        }
        CharacterSet set;
        if (Skip(U'.')) {
            set.negated = true;
        } else if (Skip(U'[')) {
            ReadClass(set);
        } else if (!ReadNamedClass(set)) {
            const char32_t c = Literal();
            AddRange(set, c, c);
        }
        return {{Take, 0, std::move(set)}};
    }

    void ReadClass(CharacterSet& set) {
        set.negated = Skip(U'^');
        do {
            if (ReadNamedClass(set)) continue;
            const char32_t first = Literal();
            const char32_t last = !Sees(U']', 1) && Skip(U'-') ? Literal() : first;
            Require(first <= last);
            AddRange(set, first, last);
        } while (!Skip(U']'));
    }

    bool ReadNamedClass(CharacterSet& set) {
        if (!Sees(U'\\')) return false;
        const std::u32string_view ends = Sees(U'd', 1)   ? U"09"
                                         : Sees(U's', 1) ? U"\t\r  "
                                         : Sees(U'w', 1) ? U"09AZaz__"
                                                         : U"";
        for (std::size_t i = 0; i < ends.size(); i += 2) AddRange(set, ends[i], ends[i + 1]);
        if (!ends.empty()) next_ += 2;
        return !ends.empty();
    }

    char32_t Literal() {
        Skip(U'\\');
        Require(!IsAtEnd());
        return pattern_[next_++].written;
    }

    // A set is asked about keys, so it must hold the key of every member.
    void AddRange(CharacterSet& set, char32_t first, char32_t last) const {
        set.ranges.emplace_back(first, last);
        if (comparing_ == Comparing::Exactly) return;
        for (char32_t c = first; c <= std::min<char32_t>(last, 0xFFFF); ++c) {
            if (const char32_t key = LooseKey(c); key < first || key > last) set.ranges.emplace_back(key, key);
        }
    }

    std::vector<Character> pattern_;
    Comparing comparing_;
    std::size_t next_ = 0;
};

}  // namespace

bool CharacterSet::Holds(char32_t key) const {
    return negated != std::ranges::any_of(ranges, [key](const auto& r) { return key >= r.first && key <= r.second; });
}

PatternProgram CompilePattern(std::wstring_view pattern, Comparing comparing) {
    return Compiler(pattern, comparing).Compile();
}

}  // namespace sorvex
