#pragma once

#include <deque>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "foundation/settings/StorageFormats.h"
#include "platform/Scope.h"

namespace sorvex {

class StoredValue;

// The virtual base that a settings class shares with all its aspects: it collects the values they declare.
// An aspect (IProp...) is a mix-in that holds a few values and their accessors; the editor asks a settings
// object for one with dynamic_cast.
class Aspect : Pinned {
public:
    virtual ~Aspect() = default;

    // In the order of their declaration.
    std::span<StoredValue* const> StoredValues() const { return values_; }

protected:
    Aspect() = default;

    // Marks the object modified and tells its listeners.
    virtual void Changed() = 0;

private:
    friend class StoredValue;

    std::vector<StoredValue*> values_;
};

// One named value of a settings object's registry key.
class StoredValue : Pinned {
public:
    const std::wstring& Name() const { return name_; }

    virtual void Load(const TRegistryEx& key) = 0;
    virtual void Save(TRegistryEx& key) const = 0;
    // Does nothing when the source is of another type.
    virtual void CopyFrom(const StoredValue& source) = 0;

protected:
    StoredValue(Aspect& owner, std::wstring name) : owner_(owner), name_(std::move(name)) {
        owner.values_.push_back(this);
    }
    ~StoredValue() = default;

    void ReportChange() { owner_.Changed(); }

private:
    Aspect& owner_;
    std::wstring name_;
};

// Whether TCustomProperty::Assign takes a value along.
enum class Copying { WithTheRest, Never };

// A stored value. Its declaration gives its name, width and default; loading, saving, copying and change notice
// follow from that. It holds whatever was stored, so limit it where it is used.
template <class T, class Format = PlainFormat>
class Setting final : public StoredValue {
public:
    Setting(Aspect& owner, std::wstring name, T defaultValue, Copying copying = Copying::WithTheRest)
        : StoredValue(owner, std::move(name)),
          default_(defaultValue),
          value_(std::move(defaultValue)),
          copying_(copying) {}

    const T& operator*() const { return value_; }
    const T& Default() const { return default_; }

    void Set(const T& value) {
        if (Store(value)) ReportChange();
    }

    // Sets the value without a word, for setters that change several and report once. True if it differed.
    bool Store(const T& value) {
        if (value == value_) return false;
        value_ = value;
        return true;
    }

    void Load(const TRegistryEx& key) override { value_ = Format::Read(key, Name(), default_); }
    void Save(TRegistryEx& key) const override { Format::Write(key, Name(), value_, default_); }
    void CopyFrom(const StoredValue& source) override {
        const auto* same = dynamic_cast<const Setting*>(&source);
        if (same && copying_ != Copying::Never) value_ = same->value_;
    }

private:
    T default_;
    T value_;
    Copying copying_;
};

// A row of settings reached by index. Outside its range Get gives an empty value and Set does nothing.
template <class T>
class SettingArray {
public:
    struct Entry {
        const wchar_t* name;
        T defaultValue;
    };

    // Indexed from 0.
    SettingArray(Aspect& owner, std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) settings_.emplace_back(owner, entry.name, entry.defaultValue);
    }

    // Named by the prefix and a number from 1 up; the first has the index `firstIndex`.
    SettingArray(Aspect& owner, const std::wstring& prefix, std::span<const T> defaults, int firstIndex)
        : firstIndex_(firstIndex) {
        for (const T& value : defaults)
            settings_.emplace_back(owner, prefix + std::to_wstring(settings_.size() + 1), value);
    }

    T Get(int index) const { return Holds(index) ? *settings_[index - firstIndex_] : T{}; }
    void Set(int index, const T& value) {
        if (Holds(index)) settings_[index - firstIndex_].Set(value);
    }

private:
    bool Holds(int index) const { return index >= firstIndex_ && index - firstIndex_ < std::ssize(settings_); }

    int firstIndex_ = 0;
    std::deque<Setting<T>> settings_;
};

}  // namespace sorvex
