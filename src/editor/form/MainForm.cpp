/*
 * Runs the settings editor as a modal window, with the tree on the left, the property page on the
 * right, the preview below the page and a bar of buttons at the bottom. A new selection in the
 * tree rebuilds the preview, while a change of the checks refreshes the page. Requests that arrive
 * as window messages are queued and answered in Idle, once nothing holds the mouse. OK and Apply
 * both end in the tree's ApplyChanges. RunEditor sets up COM, GDI+ and the toolkit, which the form
 * needs for its whole life.
 */
#include "editor/form/MainForm.h"

#include <objbase.h>

#include "editor/pages/MeterPreview.h"
#include "engine/information/InformationProperty.h"
#include "foundation/Library.h"
#include "foundation/MediaInformation.h"
#include "foundation/SorvexInformation.h"
#include "platform/Files.h"
#include "platform/GdiPlus.h"
#include "platform/Module.h"

namespace sorvex {
namespace {

using ui::Scaled;

// With the address of a settings object in lParam.
constexpr UINT kSelectObjectMessage = WM_USER + 1;

// At 96 dots per inch.
constexpr int kBorder = 6;
constexpr int kSplitterSize = 5;
constexpr int kLeastPaneSize = 50;
constexpr int kLeastPageWidth = 240;
constexpr int kLeastPageHeight = 170;
constexpr Size kButton{88, 23};
constexpr int kButtonBarHeight = kButton.height + 2 * kBorder;

Font Italic(Font font) {
    font.style.Set(FontStyle::Italic);
    return font;
}

std::int32_t PropertyIdOf(const WindowMessage& message) {
    // In a 64-bit process wParam is wider than an ID, which is its low 32 bits.
    return static_cast<std::int32_t>(message.wParam);
}

}  // namespace

TfrmSORVEXPropV3::TfrmSORVEXPropV3(HWND owner, HMODULE host)
    : Form(kEditorWindowClass, owner),
      host_(host),
      tree_(host),
      treeWidth_(Scaled(220)),
      previewHeight_(Scaled(124)),
      italicFont_(CreateGdiFont(Italic(ui::Toolkit::GetFont()), ui::ScreenDpi())),
      extra_(*this, TSTR::Caption(CaptionText::ShowAll), BS_AUTOCHECKBOX | BS_PUSHLIKE),
      ok_(*this, TSTR::Caption(CaptionText::Ok), BS_DEFPUSHBUTTON),
      cancel_(*this, TSTR::Caption(CaptionText::Cancel)),
      apply_(*this, TSTR::Caption(CaptionText::Apply)),
      help_(*this, TSTR::Caption(CaptionText::Help)) {
    TMediaInformation::SetMediaInfo(2, 96000, kDemoTitle, {}, kDemoSourceUrl);
    SetText(TVersionInfomation::GetProductName());
    SetIcon(host, L"MAINICON");
    SetMinimumSize(Scaled({500, 400}));
    Place(Scaled({830, 590}));
    ConnectControls();
    // Sets the flag, the button and its font together, so special mode switches the extended
    // settings on even if the caller of RunEditor did not ask for them.
    ShowExtraSettings(ExtraSettingsVisible || SpecialMode);
    SelectFromCommandLine();
    // Comes after the command line has been handled, so the pane takes over the final selection.
    treePane_.FollowSelection();
    for (int i = 0; i < tree_.Presets().GetCount(); ++i) tree_.Presets().GetPreset(i)->GetProperty().AddListener(*this);
}

TfrmSORVEXPropV3::~TfrmSORVEXPropV3() {
    // The form leaves the listener lists while the presets still exist, and the page is cleared
    // before the tree is destroyed, because the rows hold plain pointers to objects of the tree.
    for (int i = 0; i < tree_.Presets().GetCount(); ++i) {
        tree_.Presets().GetPreset(i)->GetProperty().RemoveListener(*this);
    }
    page_.Clear();
    Destroy();
}

void TfrmSORVEXPropV3::ConnectControls() {
    treePane_.onChecksChanged = [this] { RefreshPropertyPage(); };
    treePane_.onSelectionChanged = [this] { UpdatePreview(); };
    treeSplitter_.onDrag = [this](int growth) {
        // Starts from the width on the screen, not from treeWidth_, which may hold a wish that
        // LayOut cut down. With 900 wished and 500 shown, dragging by -10 gives 490 at once
        // instead of 890.
        treeWidth_ = treePane_.ScreenRect().Width() + growth;
        LayOut();
    };
    previewSplitter_.onDrag = [this](int growth) {
        previewHeight_ = preview_->ScreenRect().Height() + growth;
        LayOut();
    };
    extra_.onClick = [this] {
        // The flag has to change before the refresh, because the gates read it while the page is
        // refreshed.
        ShowExtraSettings(extra_.IsChecked());
        RefreshPropertyPage();
    };
    ok_.onClick = [this] { Accept(); };
    cancel_.onClick = [this] { EndModal(ui::ModalResult::Cancel); };
    apply_.onClick = [this] { ApplyChanges(); };
    help_.onClick = [this] {
        // The help file is expected in the folder of the host module.
        Attempt([this] { ShellOpen(std::wstring(FolderOf(ModulePath(host_))) + L"VizSorvex.chm"); });
    };
}

void TfrmSORVEXPropV3::LayOut() {
    ui::Dock dock(ClientRect().Inset(Scaled(kBorder)));
    ui::Dock bar(dock.Bottom(Scaled(kButtonBarHeight)));
    // Takes 35 - 23 = 12 off the top at 96 dots per inch, which leaves a strip as high as the
    // buttons.
    bar.Top(Scaled(kButtonBarHeight - kButton.height));
    // The buttons are placed from the right edge inwards, so the list is the reverse of what is
    // seen: OK, Cancel, Apply, Help.
    for (ui::Button* button : {&help_, &apply_, &cancel_, &ok_}) {
        button->SetBounds(bar.Right(Scaled(kButton.width)));
        bar.Right(Scaled(kBorder));
    }
    extra_.SetBounds(bar.Left(Scaled(kButton.width + 12)));

    // The least size wins over the most: at 96 dots per inch, a wish of 220 with 180 available
    // gives 180, but with 30 available it gives 50. The wishes themselves are not altered, so a
    // pane gets its width back when the window grows again.
    const auto limited = [](int wanted, int most) { return std::max(std::min(wanted, most), Scaled(kLeastPaneSize)); };
    treePane_.SetBounds(dock.Left(limited(treeWidth_, dock.Rest().Width() - Scaled(kLeastPageWidth + kSplitterSize))));
    treeSplitter_.SetBounds(dock.Left(Scaled(kSplitterSize)));
    const Rect preview = dock.Bottom(limited(previewHeight_, dock.Rest().Height() - Scaled(kLeastPageHeight)));
    if (preview_) preview_->SetBounds(preview);
    previewSplitter_.SetBounds(dock.Bottom(Scaled(kSplitterSize)));
    page_.SetBounds(dock.Rest());
}

void TfrmSORVEXPropV3::Paint(Canvas& canvas) {
    Form::Paint(canvas);
    RECT line = ClientRect().Inset(Scaled(kBorder)).Native();
    // At 96 dots per inch the line lies 23 + 6 + 1 = 30 pixels above the lower border, within the
    // 12 pixels that LayOut keeps free above the buttons.
    line.top = line.bottom - Scaled(kButton.height + kBorder) - 1;
    DrawEdge(canvas.Handle(), &line, EDGE_ETCHED, BF_TOP);
}

// Does not refresh the page, which is left to the caller.
void TfrmSORVEXPropV3::ShowExtraSettings(bool shown) {
    ExtraSettingsVisible = shown;
    extra_.SetChecked(shown);
    extra_.SetFont(shown ? italicFont_.get() : ui::Toolkit::GetFontHandle());
}

void TfrmSORVEXPropV3::UpdatePreview() {
    const TreeNode& node = tree_.Selection();
    const auto* preset = node.As<TPresetProperty>();
    auto* strip = node.As<TInformationProperty>();
    // The old frame goes before the globals change and before its successor is created. The
    // globals are set before the new frame exists, so it starts out with the right appearance.
    preview_.reset();
    preset ? preset->PublishAppearance() : ResetPreviewGlobals();
    if (preset || node.Set()) {
        preview_ = std::make_unique<TfrPreviewMeter>(*this);
    } else if (strip) {
        preview_ = std::make_unique<TfrPreviewInfo>(*this, *strip);
    } else {
        preview_ = std::make_unique<TfrLogo>(*this);
    }
    LayOut();
    // The frame has its bounds by now. With a strip or the logo the cast in PreviewMeterProperty
    // fails and the call does nothing.
    PreviewMeterProperty(node.Set());
}

void TfrmSORVEXPropV3::PropertyChanged(TCustomProperty& sender) {
    // The cast throws for anything but a preset. That holds because the form listens to presets
    // alone, and ReloadChangedProperty checks the type before it calls.
    dynamic_cast<TPresetProperty&>(sender).PublishAppearance();
    if (preview_) preview_->GlobalsChanged();
}

void TfrmSORVEXPropV3::ApplyChanges() {
    // A label or a box that commits when it is left does so now.
    ok_.Focus();
    tree_.ApplyChanges();
}

void TfrmSORVEXPropV3::Accept() {
    ApplyChanges();
    EndModal(ui::ModalResult::Ok);
}

Handling TfrmSORVEXPropV3::HandleShortcut(UINT key) {
    // While the mouse is captured the key is passed on, so the tree does not change its mode in
    // the middle of a drag.
    if (key != 'M' || !ui::IsKeyDown(VK_CONTROL) || GetCapture()) return Handling::PassedOn;
    treePane_.ToggleMultiSelect();
    return Handling::Taken;
}

std::vector<TMeterProperty*> TfrmSORVEXPropV3::ListMeterProperties() {
    std::vector<TMeterProperty*> sets;
    for (const TreeNode* node : tree_.Root().Descendants()) {
        if (TMeterProperty* set = node->Set()) sets.push_back(set);
    }
    return sets;
}

std::wstring TfrmSORVEXPropV3::GetGroupPrefix(const TMeterProperty& set) {
    const TreeNode* node = tree_.FindByAddress(SettingsTree::AddressOf(set));
    // A set in a group called A gives "[A] " with the space, and one outside a group or not in the
    // tree gives an empty text.
    return node && node->parent->group ? Format(L"[{}] ", node->parent->group->GetName()) : std::wstring();
}

void TfrmSORVEXPropV3::PreviewMeterProperty(TMeterProperty* set) {
    if (auto* preview = dynamic_cast<TfrPreviewMeter*>(preview_.get())) preview->SetProperty(set);
}

void TfrmSORVEXPropV3::SelectPropertyNode(const TMeterProperty& set) {
    // Posted instead of done at once, as the caller may be a control on the page that the new
    // selection replaces. The address serves as a key to look up in the tree, and one that is not
    // found there is ignored.
    PostMessageW(Handle(), kSelectObjectMessage, 0, static_cast<LPARAM>(SettingsTree::AddressOf(set)));
}

void TfrmSORVEXPropV3::SelectFromCommandLine() {
    const Strings arguments = CommandLineArguments();
    // Stops one short of the end, so a final /PROP without a value is skipped. A value that is not
    // a number is looked up as 0. With several /PROP pairs, each ID that is found is selected in
    // turn.
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (!EqualsIgnoreCase(arguments[i], L"/PROP")) continue;
        if (TreeNode* node = tree_.FindByPropertyID(ParseInt(arguments[i + 1]).value_or(0))) tree_.Select(*node);
    }
}

Handling TfrmSORVEXPropV3::HandleMessage(WindowMessage& message) {
    const UINT id = message.id;
    if (id != kSelectObjectMessage && id != ShowPropertyMessage() && id != PropertyChangeMessage()) {
        return Form::HandleMessage(message);
    }
    // The message is stored as a copy, since the original is gone by the time Idle answers it.
    requests_.push_back(message);
    return Handling::Taken;
}

void TfrmSORVEXPropV3::Idle() {
    // While the mouse is held, a control is being dragged or has its list open.
    while (!requests_.empty() && !GetCapture()) {
        // The request is copied and removed before it is answered, so the queue is consistent if
        // the answer brings in new requests. The capture is tested again for each one.
        const WindowMessage request = requests_.front();
        requests_.pop_front();
        Answer(request);
    }
    apply_.Enable(tree_.IsModified());
}

void TfrmSORVEXPropV3::Answer(const WindowMessage& request) {
    if (request.id == PropertyChangeMessage()) {
        // lParam carries a thread ID, and a change that names the main thread is not loaded again.
        if (static_cast<DWORD>(request.lParam) != MainThreadId()) ReloadChangedProperty(PropertyIdOf(request));
        return;
    }
    const bool byAddress = request.id == kSelectObjectMessage;
    TreeNode* node = byAddress ? tree_.FindByAddress(static_cast<std::uintptr_t>(request.lParam))
                               : tree_.FindByPropertyID(PropertyIdOf(request));
    if (!node) return;
    // An edit in progress is ended before the selection moves away from its node.
    treePane_.EndEdit();
    // The control that has the focus may go with the page.
    if (page_.HasFocus()) treePane_.FocusTree();
    // A request by address replaces the whole selection, while one by ID goes through the ordinary
    // Select. The pane is brought into line afterwards in both cases.
    byAddress ? tree_.SelectAlone(*node) : tree_.Select(*node);
    treePane_.FollowSelection();
}

void TfrmSORVEXPropV3::ReloadChangedProperty(std::int32_t id) {
    bool checked = false;
    // One ID can yield several nodes. The preview hears of each, but the page is refreshed once at
    // the end: with three nodes reloaded and two of them checked, that is one refresh.
    for (const TreeNode* node : tree_.ReloadChangedProperty(id)) {
        if (preview_) preview_->PropertyReloaded(*node->settings);
        if (node == &tree_.Selection() && node->As<TPresetProperty>()) PropertyChanged(*node->settings);
        checked = checked || tree_.IsChecked(*node);
    }
    if (checked) RefreshPropertyPage();
}

bool RunEditor(HWND owner, HMODULE host, bool extraSettings, bool taskbarButton) {
    // Both flags are set before the form is constructed, because its constructor reads
    // ExtraSettingsVisible.
    InEditor = true;
    ExtraSettingsVisible = extraSettings;
    // The locals are destroyed in reverse order, so the form goes first and COM is left last.
    // CoUninitialize must match a successful CoInitialize, which includes S_FALSE for a thread
    // where COM was already running.
    const ScopeExit leaveCom([started = SUCCEEDED(CoInitialize(nullptr))] {
        if (started) CoUninitialize();
    });
    const GdiPlusScope gdiPlus;
    const ui::Toolkit toolkit({.size = LanguageFontSize});
    const ui::WindowClass windowClass(kEditorWindowClass);
    TfrmSORVEXPropV3 form(owner, host);
    if (taskbarButton) form.ShowInTaskbar();
    return form.ShowModal() == ui::ModalResult::Ok;
}

}  // namespace sorvex
