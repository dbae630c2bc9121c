/*
 * Keeps the folders of one meter kind, with the ids of the sets in each, and turns them into a
 * single registry text and back. A group reports its edits through its owner's Changed, and it is
 * the owner that takes an id out of the other groups, so AddMember leaves it in one folder.
 * Loading replaces all groups, which ends the life of each TPropertyGroup handed out before.
 */
#include "editor/form/PropertyGroups.h"

#include <algorithm>

#include "foundation/settings/MeterProperty.h"

namespace sorvex {
namespace {

constexpr wchar_t kGroupsValue[] = L"Groups";

bool Lists(std::span<const std::wstring> ids, std::wstring_view id) {
    return std::ranges::any_of(ids, [id](const std::wstring& listed) { return EqualsIgnoreCase(listed, id); });
}

std::wstring FormatGroup(const std::wstring& name, const Strings& members) {
    const std::wstring piece = Format(L"{}={}", name, JoinCommaText(members));
    // A piece that could be split in the wrong place is quoted, with its inner quotes doubled:
    // name A;B with members 1 and 2 becomes "A;B=1,2". Even with an empty name there is a front
    // character, the equals sign.
    const bool ambiguous = name.find(L'=') != name.npos || piece.find(L';') != piece.npos || piece.front() == L'"' ||
                           piece.front() <= L' ';
    return ambiguous ? Format(L"\"{}\"", ReplaceAll(piece, L"\"", L"\"\"")) : piece;
}

}  // namespace

void TPropertyGroup::SetName(const std::wstring& name) {
    if (std::exchange(name_, name) != name) owner_.Changed();
}

bool TPropertyGroup::HasMember(std::wstring_view setId) const {
    return Lists(members_, setId);
}

void TPropertyGroup::AddMember(const std::wstring& setId) {
    if (HasMember(setId)) return;
    owner_.RemoveMember(setId);
    members_.push_back(setId);
    owner_.Changed();
}

// The base reads kindName before the member takes the string over, because bases are initialised
// first.
TPropertyGroupProperty::TPropertyGroupProperty(std::wstring kindName)
    : TCustomProperty(L"TPropertyGroupProperty", MeterKindKey(kindName)), kindName_(std::move(kindName)) {
    LoadFromKey({});
}

TPropertyGroup& TPropertyGroupProperty::AddGroup(std::wstring name) {
    TPropertyGroup& group = groups_.emplace_back(*this, std::move(name));
    Changed();
    return group;
}

void TPropertyGroupProperty::RemoveGroup(const TPropertyGroup& group) {
    // Compared by address, as two folders may share a name. The caller's reference is dead
    // afterwards.
    groups_.remove_if([&](const TPropertyGroup& candidate) { return &candidate == &group; });
    Changed();
}

void TPropertyGroupProperty::RemoveMembersIf(auto condition) {
    for (TPropertyGroup& group : groups_) {
        if (std::erase_if(group.members_, condition) > 0) Changed();
    }
}

void TPropertyGroupProperty::RemoveMember(std::wstring_view setId) {
    RemoveMembersIf([setId](const std::wstring& member) { return EqualsIgnoreCase(member, setId); });
}

void TPropertyGroupProperty::RemoveUnknownMembers(std::span<const std::wstring> existingIds) {
    RemoveMembersIf([existingIds](const std::wstring& member) { return !Lists(existingIds, member); });
}

std::wstring TPropertyGroupProperty::GetGroupsText() const {
    Strings pieces;
    for (const TPropertyGroup& group : groups_) pieces.push_back(FormatGroup(group.name_, group.members_));
    return Join(pieces, L";");
}

void TPropertyGroupProperty::SetGroupsText(std::wstring_view text) {
    groups_.clear();
    for (const std::wstring& piece : SplitDelimitedText(L";", text)) {
        // The last equals sign divides: "a=b=1" is folder "a=b" with member 1. Without one, the
        // whole piece is the name.
        const std::size_t cut = piece.rfind(L'=');
        groups_.emplace_back(*this, piece.substr(0, cut),
                             cut == piece.npos ? Strings() : SplitCommaText(piece.substr(cut + 1)));
    }
    Changed();
}

void TPropertyGroupProperty::LoadValues(TRegistryEx& registry) {
    SetGroupsText(registry.ReadStringDef(kGroupsValue, {}));
}

void TPropertyGroupProperty::SaveValues(TRegistryEx& registry) {
    registry.WriteStringDef(kGroupsValue, GetGroupsText(), {});
}

}  // namespace sorvex
