// The in-place editors that are typed into.

#include "editor/grid/InplaceEditors.h"
#include "editor/grid/NumericalEdit.h"

namespace sorvex {
namespace {

// An edit box that turns the Up and Down keys into Step and selects its whole text when focused.
// The keys count as taken even where a kind leaves Step empty; other keys go to the base.
class TextEditor : public TfrInplaceBase {
public:
    void FocusControl() override {
        edit_.Focus();
        edit_.SelectAll();
    }

protected:
    TextEditor(ui::Window& parent, IInplaceHost& host) : TfrInplaceBase(parent, host) { Adopt(edit_); }

    Handling HandleKey(TValueInfo& row, UINT key) override {
        if (StepOfKey(key) == 0) return TfrInplaceBase::HandleKey(row, key);
        Step(row, StepOfKey(key));
        return Handling::Taken;
    }

    void LayOutBeside(ui::Window& button, int width) {
        // The button's strip must be cut off first, since the box gets whatever remains.
        ui::Dock dock(ClientRect());
        button.SetBounds(dock.Right(ui::Scaled(width)));
        edit_.SetBounds(dock.Rest());
    }

    // As though the user had typed it.
    void Enter(const Variant& value) {
        edit_.SetText(value.AsString());
        edit_.SelectAll();
        // Stores the value itself, so a number does not turn into text. If the box has already
        // reported an equal value, SetValue ignores this one.
        Write(value);
    }

    TNumericalEdit edit_{*this};
};

// Edits free text or, if the row's data says so, a number. The limits act on what is written, not
// on what is being typed: with 10 and 50, typing "5" writes 10 while the box still reads "5".
class TfrEdit final : public TextEditor {
public:
    TfrEdit(ui::Window& parent, IInplaceHost& host) : TextEditor(parent, host) {
        edit_.onChange = [this] { Write(ReadValue()); };
    }

private:
    void LayOut() override { edit_.SetBounds(ClientRect()); }

    void LoadValue(const TValueInfo& row) override {
        const auto& data = row.Data<TEditControlData>();
        const NumberLimits limits{static_cast<double>(data.MinValue), static_cast<double>(data.MaxValue)};
        numerical_ = data.Numerical;
        edit_.SetNumerical(numerical_ ? std::optional(limits) : std::nullopt);
        edit_.SetMaxLength(data.MaxLength);
        // An empty value must leave the box blank; as a number it would read as 0.
        const bool isNumber = numerical_ && !row.Value().IsEmpty();
        edit_.SetText((isNumber ? Variant(limits.Apply(row.Value().AsFloat())) : row.Value()).AsString());
    }

    Variant ReadValue() const {
        if (!numerical_) return edit_.Text();
        const std::optional<double> number = edit_.Value();
        // Text that spells no number makes the row's value empty rather than 0.
        return number ? Variant(*number) : Variant();
    }

    void Step(const TValueInfo& row, int direction) override {
        const auto& data = row.Data<TEditControlData>();
        // Steps start from the number in the box, or from 0 if there is none. Free text has no
        // steps.
        if (numerical_) Enter(EnsureRangeFloat(edit_.Value().value_or(0) + direction, data.MinValue, data.MaxValue));
    }

    bool numerical_ = false;
};

// A text box with a button that runs the row's OnEllipsisClick. Ctrl+Enter, or Enter on the
// button, does the same, while a plain Enter in the box gives the focus back to the grid.
class TfrEllipsis final : public TextEditor {
public:
    TfrEllipsis(ui::Window& parent, IInplaceHost& host) : TextEditor(parent, host) {
        // The base has adopted only the box. The button can hold the focus too, so its keys, wheel
        // and blur need the same route.
        Adopt(button_);
        edit_.onChange = [this] { Write(edit_.Text()); };
        button_.onClick = [this] { Browse(); };
    }

private:
    void LayOut() override { LayOutBeside(button_, 22); }

    void LoadValue(const TValueInfo& row) override {
        edit_.SetMaxLength(row.Data<TEllipsisControlData>().MaxLength);
        edit_.SetReadOnly(row.Data<TEllipsisControlData>().ReadOnly);
        // The box gets the text without line breaks: "a\r\nb" appears as "ab".
        edit_.SetText(ReplaceAll(row.Value().AsString(), L"\r\n", L""));
    }

    Handling HandleKey(TValueInfo& row, UINT key) override {
        if (key != VK_RETURN || !(ui::IsKeyDown(VK_CONTROL) || button_.HasFocus()))
            return TextEditor::HandleKey(row, key);
        Browse();
        return Handling::Taken;
    }

    void Browse() {
        TValueInfo* row = GetValueInfo();
        if (!row) return;
        ui::Raise(row->Data<TEllipsisControlData>().OnEllipsisClick, *row, TopLevel());
        // The handler may have moved the editor to another row or taken its row away, so the old
        // pointer is only compared here, not followed.
        if (GetValueInfo() != row) return;
        // The grid does not reload an editor that has the focus, so a value set by the handler is
        // fetched here.
        LoadValue(*row);
        FocusControl();
    }

    ui::Button button_{*this, L"..."};
};

// Keeps a whole number beside the text. With a range of 0 to 100, typing "150" writes 100 and
// leaves the text as typed; the next step replaces it.
class TfrUpDown final : public TextEditor {
public:
    TfrUpDown(ui::Window& parent, IInplaceHost& host) : TextEditor(parent, host) {
        // Limits of 0 restrict the characters without bounding the number. MoveTo applies the
        // row's range.
        edit_.SetNumerical(NumberLimits{});
        edit_.onChange = [this] {
            const std::optional<double> typed = edit_.Value();
            // While the text spells no number, the row and position_ keep their last value.
            if (!typed || !GetValueInfo()) return;
            MoveTo(*GetValueInfo(), *typed);
            Write(position_);
        };
        upDown_.onStep = [this](int steps) {
            edit_.Focus();
            if (GetValueInfo()) Step(*GetValueInfo(), steps);
        };
    }

private:
    void LayOut() override { LayOutBeside(upDown_, 17); }

    void LoadValue(const TValueInfo& row) override {
        // The position is brought into the range, but the text shows the row's value as it is. In
        // a range of 10 to 50 an empty value shows nothing and puts the position at 10, so one
        // step up by 5 enters 15.
        MoveTo(row, row.Value().AsFloat());
        edit_.SetText(row.Value().AsString());
    }

    void Step(const TValueInfo& row, int direction) override {
        MoveTo(row, position_ + direction * row.Data<TUpDownControlData>().Increment);
        Enter(position_);
    }

    void MoveTo(const TValueInfo& row, double position) {
        const auto& data = row.Data<TUpDownControlData>();
        // Cuts off the fraction before applying the range: 7.9 counts as 7.
        position_ = EnsureRangeInt(SafeTrunc(position), data.MinValue, data.MaxValue);
    }

    ui::UpDown upDown_{*this};
    int position_ = 0;  // the last number that the text has spelt, within the range
};

}  // namespace

// The type of the first argument alone selects the editor; its contents are not used. Each row's
// data is read later, in LoadValue.
InplaceEditorPtr CreateEditor(const TEditControlData&, ui::Window& parent, IInplaceHost& host) {
    return std::make_unique<TfrEdit>(parent, host);
}

InplaceEditorPtr CreateEditor(const TEllipsisControlData&, ui::Window& parent, IInplaceHost& host) {
    return std::make_unique<TfrEllipsis>(parent, host);
}

InplaceEditorPtr CreateEditor(const TUpDownControlData&, ui::Window& parent, IInplaceHost& host) {
    return std::make_unique<TfrUpDown>(parent, host);
}

}  // namespace sorvex
