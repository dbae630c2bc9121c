/*
 * Stores meter sets and folders in the registry, builds a settings tree from them and checks its
 * outline, its check marks and what it saves. Edits stay in the tree and its objects until
 * ApplyChanges writes them, so several tests compare the registry with the tree before and after
 * that call. The helpers look nodes up by their text on every call, because edits sort, move and
 * delete nodes.
 */
#include "editor/form/SettingsTree.h"

#include <gtest/gtest.h>

#include "foundation/SorvexInformation.h"
#include "support/Support.h"

namespace sorvex::test {
namespace {

TRegistryEx PeakKey() {
    return SettingsKey(L"Meter\\Peak");
}

// Writing a name is enough to make a set exist. Folders are one text in the key of the kind, such
// as "f=1,2;g=", where the numbers are set ids.
void StoreSets(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> sets, const wchar_t* groups = L"") {
    for (const auto& [id, name] : sets) MeterKey(L"Peak", id).WriteString(L"Name", name);
    PeakKey().WriteString(L"Groups", groups);
}

// The kind's node is recognised by its groups, which the nodes before it lack. A missing node
// throws, so the test fails here and not on a bad reference.
TreeNode& Peak(const SettingsTree& tree) {
    for (TreeNode* node : tree.Root().Descendants()) {
        if (node->Groups()) return *node;
    }
    throw std::runtime_error("no kind");
}

TreeNode& Named(const SettingsTree& tree, const std::wstring& text) {
    // The kind's own nodes are searched first, so a set wins over a node elsewhere with the same
    // text.
    for (const TreeNode* top : {&std::as_const(Peak(tree)), &tree.Root()}) {
        for (TreeNode* node : top->Descendants()) {
            if (node->text == text) return *node;
        }
    }
    throw std::runtime_error("no such node");
}

// A folder is written as its text with its children in brackets, even when empty, so "x[]" is a
// folder and "x" a set.
std::wstring Outline(const TreeNode& parent) {
    Strings texts;
    for (const auto& node : parent.children) {
        texts.push_back(node->group ? Format(L"{}[{}]", node->text, Outline(*node)) : node->text);
    }
    return Join(texts, L" ");
}

TEST(PropertyGroups, KeepAnyNameThroughASaveAndPlainOnesInTheirPlainForm) {
    const Strings names{L"Favourites", L"a=b", L"a;b", L"\"quoted\"", L" blank", L"in\"side"};
    TPropertyGroupProperty saved(L"Peak");
    // A set belongs to one group at a time: adding 3 to the next group takes it out of the one
    // before, so only the last keeps it.
    for (const std::wstring& name : names) saved.AddGroup(name).AddMember(L"3");
    saved.GetGroups().front().AddMember(L"1");
    saved.SaveChanges();
    // The whole entry is quoted, with inner quotes doubled, where the name holds an equals sign or
    // semicolon or begins with a quote or blank. A quote further inside needs none.
    EXPECT_EQ(PeakKey().ReadString(L"Groups"), LR"(Favourites=1;"a=b=";"a;b=";"""quoted""=";" blank=";in"side=3)");

    TPropertyGroupProperty loaded(L"Peak");
    Strings loadedNames;
    for (const TPropertyGroup& group : loaded.GetGroups()) loadedNames.push_back(group.GetName());
    EXPECT_EQ(loadedNames, names);
    EXPECT_FALSE(loaded.IsModified());

    // An entry without an equals sign is a folder without members, and it gains the sign when
    // written.
    loaded.SetGroupsText(L"bare;Old=2,4");
    EXPECT_EQ(loaded.GetGroupsText(), L"bare=;Old=2,4");
}

TEST(SettingsTree, ShowsFoldersThenTheDefaultSetThenTheOthers) {
    StoreSets({{L"0", L""}, {L"1", L"b"}, {L"2", L"!"}, {L"3", L"z"}, {L"4", L"c"}}, L"y=3,9,4,0;x=");
    SettingsTree tree(nullptr);
    // Folders and sets are sorted by name, but the default set comes before "!", which would
    // otherwise sort ahead of its bracket. It also stays outside folder y, which lists its id 0.
    EXPECT_EQ(Outline(Peak(tree)), L"x[] y[c z] (default) ! b");
    // The stored text keeps its own order and loses only id 9, for which there is no set.
    EXPECT_EQ(Peak(tree).Groups()->GetGroupsText(), L"y=3,4,0;x=");
    EXPECT_EQ(tree.CheckedObjects(), std::vector<Aspect*>{&TSorvexInformation::Instance()});

    Strings roots;
    for (const auto& node : tree.Root().children) roots.push_back(node->text);
    EXPECT_EQ(roots, (Strings{L"全般", L"情報表示", L"歌詞検索", L"プリセット", L"メーター", L"バージョン情報"}));
}

TEST(SettingsTree, ChecksSpreadDownAndUpAndOnlySetsReachThePage) {
    StoreSets({{L"1", L"a"}, {L"2", L"b"}}, L"f=1,2");
    SettingsTree tree(nullptr);
    tree.Select(Peak(tree));
    // Selecting the kind covers a, b and the default set, which exists although it was not stored.
    EXPECT_EQ(tree.CheckedObjects().size(), 3u);

    tree.SetMultiSelect(true);
    // Unchecking one set unchecks its folder and the kind above, while b and the default set stay
    // checked. The about node can be selected and checked without joining them.
    tree.CheckNode(Named(tree, L"a"), false);
    EXPECT_FALSE(Named(tree, L"f").checked || Peak(tree).checked);
    TreeNode& about = *tree.Root().children.back();
    tree.Select(about);
    tree.CheckNode(about, true);
    EXPECT_EQ(tree.CheckedObjects(), (std::vector<Aspect*>{Named(tree, L"b").Set(), Named(tree, L"(default)").Set()}));

    tree.SetMultiSelect(false);
    EXPECT_EQ(tree.CheckedObjects(), std::vector{about.object.get()});
}

TEST(SettingsTree, ANewSetTakesTheLowestFreeIdAndACopyLiesBesideItsSource) {
    StoreSets({{L"1", L"a"}, {L"2", L"b"}, {L"4", L"d"}}, L"f=2");
    MeterKey(L"Peak", L"2").WriteInteger(L"ConstantAlpha", 7);
    SettingsTree tree(nullptr);
    const auto create = [&](TreeNode& selected) -> TMeterProperty& {
        tree.Select(selected);
        tree.CreateSet();
        return *tree.Selection().Set();
    };
    // Ids 0, 1, 2 and 4 are taken, so the copy gets 3. It takes over the opacity of b and lands in
    // the same folder.
    const TMeterProperty& copy = create(Named(tree, L"b"));
    EXPECT_EQ(copy.GetSubKey(), L"3");
    EXPECT_EQ(copy.GetConstantAlpha(), 7);
    EXPECT_EQ(Outline(Peak(tree)), L"f[b untitled] (default) a d");

    tree.DeleteSelection();
    // The deleted set 3 still holds its id until the changes are applied, so the next one is 5.
    // Afterwards 3 is free again, and the fresh set has the default 128 and not the 7 of the
    // deleted copy.
    EXPECT_EQ(create(Peak(tree)).GetSubKey(), L"5");
    tree.ApplyChanges();
    EXPECT_EQ(TMeterProperty::ListSubKeys(L"Peak"), (Strings{L"0", L"1", L"2", L"4", L"5"}));
    EXPECT_EQ(PeakKey().ReadString(L"Groups"), L"f=2");
    const TMeterProperty& fresh = create(Peak(tree));
    EXPECT_EQ(fresh.GetSubKey(), L"3");
    EXPECT_EQ(fresh.GetConstantAlpha(), 128);

    // A new set or folder goes below the selection, so the kind is selected again before each one.
    // With 499 children there is room for one more; the 500th ends it.
    tree.Select(Peak(tree));
    while (Peak(tree).children.size() < 499) tree.CreateFolder(), tree.Select(Peak(tree));
    EXPECT_TRUE(tree.CanCreateSet());
    tree.CreateFolder();
    EXPECT_FALSE(tree.CanCreateSet());
}

TEST(SettingsTree, ADeletedFolderTakesItsSetsOutOfEveryPresetOnlyWhenApplied) {
    StoreSets({{L"1", L"a"}, {L"2", L"b"}}, L"f=1");
    PresetKey(L"Peak").WriteString(L"Meters", L"1@Peak");
    PresetKey(L"user1").WriteString(L"Meters", L"1@Peak,2@Peak,1@Peak@0:0:9:9");
    // The first pass throws the tree away unapplied, so the second must find the same sets again.
    // Applying also stores the default set, which is why id 0 appears.
    for (const bool applied : {false, true}) {
        SettingsTree tree(nullptr);
        EXPECT_FALSE(tree.IsModified());
        tree.Select(Named(tree, L"f"));
        tree.DeleteSelection();
        tree.DeleteSelection();  // the default set, which stays
        EXPECT_EQ(Outline(Peak(tree)), L"(default) b");
        if (applied) tree.ApplyChanges();
        EXPECT_EQ(TMeterProperty::ListSubKeys(L"Peak"), applied ? (Strings{L"0", L"2"}) : (Strings{L"1", L"2"}));
    }
    // The built-in preset may not be left empty and falls back to the default set. The user preset
    // loses both entries for set 1, with and without a position.
    EXPECT_EQ(PresetKey(L"Peak").ReadString(L"Meters"), L"0@Peak");
    EXPECT_EQ(PresetKey(L"user1").ReadString(L"Meters"), L"2@Peak");
    EXPECT_EQ(PeakKey().ReadString(L"Groups"), L"");
}

TEST(SettingsTree, RenamesAndMovesOnlyWhatTheUserMade) {
    StoreSets({{L"1", L"a"}, {L"2", L"b"}});
    SettingsTree tree(nullptr);
    tree.Select(Peak(tree));
    tree.CreateFolder();
    // These references are used across renames and moves, so the tree has to relocate a node and
    // not replace it.
    TreeNode& folder = tree.Selection();
    TreeNode& set = Named(tree, L"a");
    TreeNode& defaultSet = Named(tree, L"(default)");
    // Only "c" is accepted; an empty name and the name of the default set are refused. The renamed
    // set then sorts behind b.
    for (const wchar_t* name : {L"c", L"", L"(default)"}) tree.Rename(set, name);
    tree.Rename(defaultSet, L"x");
    EXPECT_EQ(Outline(Peak(tree)), L"untitled[] (default) b c");

    // Refused are moving the default set, moving onto a set, and moving out of the kind to another
    // top node.
    EXPECT_FALSE(tree.CanMove(defaultSet, folder) || tree.CanMove(set, defaultSet) ||
                 tree.CanMove(set, *Peak(tree).parent->children.back()));
    tree.Move(set, folder);
    // The group is stored as "Folder", although its node reads "untitled".
    EXPECT_EQ(Peak(tree).Groups()->GetGroupsText(), L"Folder=1");
    tree.Move(set, Peak(tree));
    EXPECT_EQ(Peak(tree).Groups()->GetGroupsText(), L"Folder=");
}

TEST(SettingsTree, ReloadsWhatOthersSavedButNeverTheFolders) {
    StoreSets({{L"1", L"a"}}, L"f=1");
    TSorvexInformation::Instance().SetIntroPlay(5);  // left by a cancelled run
    SettingsTree tree(nullptr);
    // Building the tree reloads the shared object, so the unsaved 5 is gone.
    EXPECT_EQ(TSorvexInformation::Instance().GetIntroPlay(), 90);

    // Changes the registry behind the open tree, as another program would. The set takes over its
    // new name, but the folders keep the tree's own state, as reloading them would discard unsaved
    // moves.
    StoreSets({{L"1", L"renamed"}}, L"");
    TreeNode& set = Named(tree, L"a");
    EXPECT_EQ(tree.ReloadChangedProperty(set.settings->GetPropertyID()), std::vector{&set});
    EXPECT_EQ(set.Set()->GetName(), L"renamed");
    EXPECT_TRUE(tree.ReloadChangedProperty(Peak(tree).settings->GetPropertyID()).empty());
    EXPECT_EQ(Peak(tree).Groups()->GetGroupsText(), L"f=1");
}

}  // namespace
}  // namespace sorvex::test
