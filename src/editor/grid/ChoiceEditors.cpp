// The in-place editors that offer a choice.

#include "editor/grid/ColorList.h"
#include "editor/grid/InplaceEditors.h"
#include "editor/grid/RowPainter.h"
#include "foundation/Colors.h"
#include "platform/ui/Controls.h"

namespace sorvex {
namespace {

using ui::Scaled;

class ListEditor : public TfrInplaceBase {
public:
    void FocusControl() override { list_.Focus(); }

protected:
    ListEditor(ui::Window& parent, IInplaceHost& host) : TfrInplaceBase(parent, host) {
        Adopt(list_);
        list_.onChange = [this] { WriteSelection(); };
        list_.onDrawItem = [this](Canvas& canvas, const ui::ComboBox::Item& item) {
            if (GetValueInfo()) DrawItem(canvas, item, *GetValueInfo());
        };
        // A list that was left with Escape shows the row's value again.
        list_.onCloseUp = [this](bool accepted) {
            if (accepted) Accept();
            SetValueInfo(GetValueInfo());
        };
    }

    virtual void DrawItem(Canvas& canvas, const ui::ComboBox::Item& item, const TValueInfo& row) const = 0;
    virtual void Choose(TValueInfo& row, int index) = 0;
    // An item was taken from the open list.
    virtual void Accept() { WriteSelection(); }

    void Offer(const Strings& items, int selection) {
        if (items != items_) list_.SetItems(items_ = items);
        list_.Select(selection);
        list_.Invalidate();
    }

    static void DrawItemText(Canvas& canvas, Rect rect, int inset, std::wstring_view text) {
        rect.left += inset;
        canvas.TextIn(rect, text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }

    ui::ComboBox list_{*this};

private:
    void LayOut() override { list_.Place(ClientRect()); }

    void Step(const TValueInfo&, int direction) override {
        if (items_.empty()) return;
        list_.Select(std::clamp<int>(list_.Selection() - direction, 0, static_cast<int>(items_.size()) - 1));
        WriteSelection();
    }

    void WriteSelection() {
        if (GetValueInfo() && list_.Selection() >= 0) Choose(*GetValueInfo(), list_.Selection());
    }

    Strings items_;
};

class TfrDropDown final : public ListEditor {
public:
    TfrDropDown(ui::Window& parent, IInplaceHost& host) : ListEditor(parent, host) {}

private:
    void LoadValue(const TValueInfo& row) override {
        const auto& data = row.Data<TDropDownControlData>();
        Offer(data.Items, data.IndexOf(row.Value()));
    }

    void Choose(TValueInfo& row, int index) override { row.SetValue(row.Data<TDropDownControlData>().ValueOf(index)); }

    void DrawItem(Canvas& canvas, const ui::ComboBox::Item& item, const TValueInfo& row) const override {
        DrawItemText(canvas, item.rect, item.inList ? Scaled(2) : 0,
                     row.Data<TDropDownControlData>().ItemText(item.index));
    }
};

class TfrColorBox final : public ListEditor {
public:
    TfrColorBox(ui::Window& parent, IInplaceHost& host) : ListEditor(parent, host) {}

private:
    void LoadValue(const TValueInfo& row) override {
        const Color custom = colors_[ColorList::kCustom].color;
        colors_ = ColorList(row.Data<TColorBoxControlData>().Options);
        colors_.Place(custom);
        Offer(colors_.Names(), row.Value().IsEmpty() ? -1 : colors_.Place(row.Value().As<Color>()));
    }

    // In the open list the custom entry stands for the dialog, which may yet be cancelled.
    void Choose(TValueInfo& row, int index) override {
        if (index != ColorList::kCustom || !list_.IsDropped()) row.SetValue(colors_[index].color);
    }

    void Accept() override { list_.Selection() == ColorList::kCustom ? Pick() : ListEditor::Accept(); }

    Handling HandleKey(TValueInfo& row, UINT key) override {
        if (key != VK_RETURN || list_.Selection() != ColorList::kCustom) return ListEditor::HandleKey(row, key);
        Pick();
        SetValueInfo(GetValueInfo());
        return Handling::Taken;
    }

    void Pick() {
        const Color start = ResolveSystemColor(colors_[ColorList::kCustom].color) & kRgbMask;
        if (const std::optional<Color> picked = PickCustomColor(TopLevel(), start)) Write(*picked);
    }

    void DrawItem(Canvas& canvas, const ui::ComboBox::Item& item, const TValueInfo& row) const override {
        if (item.index >= colors_.Count()) return;
        const Rect square = Rect::At(item.rect.TopLeft(), {item.rect.Height(), item.rect.Height()});
        DrawSwatch(canvas, square.Inset(1), Shown(colors_[item.index].color, row), item.selected);
        DrawItemText(canvas, item.rect, square.Width() + Scaled(4), colors_[item.index].name);
    }

    static Color Shown(Color color, const TValueInfo& row) {
        const auto& data = row.Data<TColorBoxControlData>();
        if (color == kNoColor) return ResolveSystemColor(data.NoneColorColor);
        color = ResolveDefaultColor(color, data.DefaultColorColor);
        return color == kNoColor ? ui::SystemColor(COLOR_BTNFACE) : ResolveSystemColor(color);
    }

    static void DrawSwatch(Canvas& canvas, const Rect& rect, Color color, bool selected) {
        constexpr int kLight = 193;
        if (color == kRainbowColor) {
            canvas.FillRect(rect, kWhite);
            return FillRainbow(canvas, rect.Inset(selected ? 1 : 0));
        }
        const bool light = std::max({RedOf(color), GreenOf(color), BlueOf(color)}) >= kLight;
        canvas.FillRect(rect, light ? kBlack : selected ? kWhite : color);
        canvas.FillRect(rect.Inset(1), color);
    }

    ColorList colors_;
};

class TfrYesNo final : public TfrInplaceBase {
public:
    TfrYesNo(ui::Window& parent, IInplaceHost& host) : TfrInplaceBase(parent, host) {
        for (ui::Button* button : {&yes_, &no_}) {
            Adopt(*button, {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN});
            button->onClick = [this, button] { Choose(button == &yes_); };
        }
    }

    void FocusControl() override { (no_.IsChecked() ? no_ : yes_).Focus(); }

private:
    void LayOut() override {
        ui::Dock dock(ClientRect());
        dock.Left(Scaled(4));
        no_.SetBounds(dock.Right(ClientRect().Width() / 2));
        yes_.SetBounds(dock.Rest());
    }

    void LoadValue(const TValueInfo& row) override {
        yes_.SetText(row.Data<TYesNoControlData>().YesText);
        no_.SetText(row.Data<TYesNoControlData>().NoText);
        yes_.SetChecked(row.Value().AsBoolean());
        no_.SetChecked(!row.Value().IsEmpty() && !row.Value().AsBoolean());
    }

    void Step(const TValueInfo&, int direction) override { Choose(direction > 0); }

    Handling HandleKey(TValueInfo& row, UINT key) override {
        if (key < VK_LEFT || key > VK_DOWN) return TfrInplaceBase::HandleKey(row, key);
        Choose(key == VK_LEFT || key == VK_UP);
        return Handling::Taken;
    }

    void Choose(bool yes) {
        yes_.SetChecked(yes);
        no_.SetChecked(!yes);
        FocusControl();
        if (GetValueInfo()) GetValueInfo()->SetAsBoolean(yes);
    }

    ui::Button yes_{*this, {}, BS_RADIOBUTTON};
    ui::Button no_{*this, {}, BS_RADIOBUTTON};
};

class TfrTrackBar final : public TfrInplaceBase {
public:
    TfrTrackBar(ui::Window& parent, IInplaceHost& host) : TfrInplaceBase(parent, host) {
        Adopt(track_);
        track_.onChange = [this] { Write(track_.Position()); };
    }

    void FocusControl() override { track_.Focus(); }

private:
    void LayOut() override {
        ui::Dock dock(ui::Narrowed(ClientRect(), Scaled(4), 1));
        min_.SetBounds(dock.Left(min_.TextWidth()));
        max_.SetBounds(dock.Right(max_.TextWidth()));
        track_.SetBounds(dock.Rest());
        track_.SetThumbLength(dock.Rest().Height() / 4 * 3);
    }

    void Paint(Canvas& canvas) override {
        TfrInplaceBase::Paint(canvas);
        canvas.SetPen({ui::SystemColor(COLOR_BTNSHADOW)});
        canvas.Rectangle(ClientRect());
    }

    void LoadValue(const TValueInfo& row) override {
        const auto& data = row.Data<TTrackBarControlData>();
        track_.SetRange(data.MinValue, data.MaxValue);
        track_.SetSteps(data.Frequency, data.LineSize);
        track_.SetPosition(row.Value().AsInteger());
        min_.SetText(data.MinLabel);
        max_.SetText(data.MaxLabel);
        LayOut();
    }

    void Step(const TValueInfo& row, int direction) override {
        track_.SetPosition(track_.Position() - direction * row.Data<TTrackBarControlData>().LineSize);
        Write(track_.Position());
    }

    ui::Label min_{*this, {}, SS_CENTERIMAGE};
    ui::Label max_{*this, {}, SS_CENTERIMAGE};
    ui::TrackBar track_{*this, TBS_AUTOTICKS};
};

}  // namespace

InplaceEditorPtr CreateEditor(const TDropDownControlData&, ui::Window& parent, IInplaceHost& host) {
    return std::make_unique<TfrDropDown>(parent, host);
}

InplaceEditorPtr CreateEditor(const TColorBoxControlData&, ui::Window& parent, IInplaceHost& host) {
    return std::make_unique<TfrColorBox>(parent, host);
}

InplaceEditorPtr CreateEditor(const TYesNoControlData&, ui::Window& parent, IInplaceHost& host) {
    return std::make_unique<TfrYesNo>(parent, host);
}

InplaceEditorPtr CreateEditor(const TTrackBarControlData&, ui::Window& parent, IInplaceHost& host) {
    return std::make_unique<TfrTrackBar>(parent, host);
}

}  // namespace sorvex
