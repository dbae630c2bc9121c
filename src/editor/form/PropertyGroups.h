#pragma once

#include <list>
#include <span>
#include <string>

#include "foundation/settings/CustomProperty.h"

namespace sorvex {

class TPropertyGroupProperty;

// A folder of one kind's sets. Set ids are matched without regard to case.
class TPropertyGroup : Pinned {
public:
    TPropertyGroup(TPropertyGroupProperty& owner, std::wstring name, Strings members = {})
        : owner_(owner), name_(std::move(name)), members_(std::move(members)) {}

    const std::wstring& GetName() const { return name_; }
    void SetName(const std::wstring& name);

    bool HasMember(std::wstring_view setId) const;
    // Takes the set out of any other folder.
    void AddMember(const std::wstring& setId);

private:
    friend class TPropertyGroupProperty;

    TPropertyGroupProperty& owner_;
    std::wstring name_;
    Strings members_;
};

// The folders of one meter kind, stored as "name=id,id;name=id". A new object has loaded them already.
class TPropertyGroupProperty final : public TCustomProperty {
public:
    explicit TPropertyGroupProperty(std::wstring kindName);

    const std::wstring& GetKindName() const { return kindName_; }
    // A group stays where it is until it is removed or the object is reloaded.
    std::list<TPropertyGroup>& GetGroups() { return groups_; }
    TPropertyGroup& AddGroup(std::wstring name);
    void RemoveGroup(const TPropertyGroup& group);

    void RemoveMember(std::wstring_view setId);
    void RemoveUnknownMembers(std::span<const std::wstring> existingIds);

    std::wstring GetGroupsText() const;
    void SetGroupsText(std::wstring_view text);

private:
    friend class TPropertyGroup;

    void LoadValues(TRegistryEx& registry) override;
    void SaveValues(TRegistryEx& registry) override;
    void RemoveMembersIf(auto condition);

    std::wstring kindName_;
    std::list<TPropertyGroup> groups_;
};

}  // namespace sorvex
