/*
 * Both tabs run on the same base: Init stores the shared save data, BindItems ties item i to entry
 * i, and a checked item becomes the selection and redraws the detail. A button click writes the
 * chosen entry's index into DataCenter's state, sends a request, and the matching On...Finished
 * method redraws from the save data when the code is 0. The tabs differ in the array and record
 * table they read, in how they draw the detail, and in how they treat a failed request. The data
 * has to be stored before anything is drawn, because every entry is looked up through it.
 */
#include "team/UtilUITeamBonusTalent.h"

#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataState.h"
#include "data/TeamSpecialAttribute.h"
#include "sound/UISoundManager.h"
#include "ui/ScreenRequest.h"
#include "ui/TeamTexts.h"
#include "ui/UIDialogManager.h"
#include "ui/UIEffectManager.h"
#include "ui/UIUtil.h"

namespace VornQel {
namespace {

// A template, so that each tab's own describer registers the inherited fields in the same way. A
// new shared field that the page has to fill belongs here, not in the two Describe methods.
template <class D>
void DescribeTab(engine::TypeDescriber<D>& d) {
    d.Param("detailName", &D::detailName);
    d.Param("detailIcon", &D::detailIcon);
    d.Param("detailIntro", &D::detailIntro);
    d.Param("detailUnlockPartGO", &D::detailUnlockPartGO);
    d.Param("detailUpgradePartGO", &D::detailUpgradePartGO);
    // The page's name "lsItems" fills itemObjects. The member called lsItems is built from it
    // later by EnsureItems.
    d.Param("lsItems", &D::itemObjects);
}

// A missing manager or anchor means no effect and no error, so callers may pass the result of
// DetailIconTransform unchecked.
void PlayParticle(engine::Transform* anchor, UIEffectManager::EffectType type) {
    UIEffectManager* effects = UIEffectManager::Instance();
    if (effects && anchor) effects->ShowEffectParticle(*anchor, type);
}

void PlayLevelUpSound() {
    if (UISoundManager* sounds = UISoundManager::Instance()) sounds->PlayLevelUpSound();
}

}  // namespace

// ---- Both tabs ----

TeamBonusTab::ITEMINFO::ITEMINFO(engine::SceneObject* item) : go(item) {
    // An empty item or one without the component leaves ui empty, so code that draws or binds
    // items tests ui first.
    if (item) ui = item->GetComponent<UtilUITeamBonusItem>();
}

// Builds lsItems once from itemObjects. Later calls return at once, so a repeated Init keeps the
// same items and their positions.
void TeamBonusTab::EnsureItems() {
    // The page may still be hidden when its data arrives, so the items are taken on first use.
    if (!lsItems.empty()) return;
    // An empty object still takes a slot. Skipping it would shift every later item onto the wrong
    // entry.
    for (const engine::Ref<engine::SceneObject>& object : itemObjects) {
        lsItems.emplace_back(object.Get());
        // The size is read after the insertion: the first item sees size 1 and gets position 0,
        // the second gets 1.
        lsItems.back().position = static_cast<int>(lsItems.size()) - 1;
    }
}

// Compares object identity. A null object matches nothing, not even an item whose own object is
// empty.
TeamBonusTab::ITEMINFO* TeamBonusTab::GetItemInfoByGO(const engine::SceneObject* object) {
    EnsureItems();
    for (ITEMINFO& item : lsItems)
        if (object && item.go.Get() == object) return &item;
    return nullptr;
}

// Returns nullptr while nowSelectItem is still -1 or lies past the end. The sign is tested before
// the cast, since -1 cast to size_t would become a huge number.
TeamBonusTab::ITEMINFO* TeamBonusTab::Selected() {
    if (nowSelectItem < 0 || static_cast<std::size_t>(nowSelectItem) >= lsItems.size()) return nullptr;
    return &lsItems[static_cast<std::size_t>(nowSelectItem)];
}

// Needs attributeSaveData, which Entries reads. With 3 entries, positions 0 to 2 give an entry and
// position 3 gives nullptr. The result points into the vector, so look it up again after the data
// may have changed instead of keeping it.
const TeamAttributeData* TeamBonusTab::EntryOf(const ITEMINFO& item) const {
    const std::vector<TeamAttributeData>* entries = Entries();
    if (!entries || item.position < 0 || static_cast<std::size_t>(item.position) >= entries->size())
        return nullptr;
    return &(*entries)[static_cast<std::size_t>(item.position)];
}

void TeamBonusTab::HandleItemStateChangedEvent(engine::SceneObject* object, bool checked) {
    // An item losing its check reports here too, and must not take the selection from the one that
    // gained it.
    if (!checked) return;
    ITEMINFO* item = GetItemInfoByGO(object);
    if (!item) return;
    // The selection is stored before the detail is drawn, so the buttons and reply handlers, which
    // go through Selected, act on the item the detail shows.
    nowSelectItem = item->position;
    UpdateItemDetailInfo(*item);
}

// An item beyond the end of the server's array is left as it was, neither cleared nor hidden. The
// picture name comes from the record, the rest from the entry.
void TeamBonusTab::UpdateItemUI(ITEMINFO& item) {
    const TeamAttributeData* entry = EntryOf(item);
    if (!entry || !item.ui) return;
    item.ui->Draw(*entry, RecordOf(entry->index).iconFileName);
}

void TeamBonusTab::BindItems() {
    EnsureItems();
    for (ITEMINFO& item : lsItems) {
        if (!item.ui) continue;
        item.ui->SetItemToggleStateChangeDelegate(
            [this](engine::SceneObject* o, bool checked) { HandleItemStateChangedEvent(o, checked); });
        UpdateItemUI(item);
    }
}

// The prefix goes in front of the description in the same label. The talent tab uses it for the
// requirement of a locked talent; the other callers pass an empty string.
void TeamBonusTab::DrawHeading(const TeamAttributeData& entry, const std::string& prefix) {
    const Record record = RecordOf(entry.index);
    if (detailName) detailName->Text(record.name);
    if (detailIcon) detailIcon->MainTexture(UtilUITeamBonusItem::PictureOf(record.iconFileName));
    if (detailIntro)
        detailIntro->Text(prefix + UtilUITeamBonusItem::LevelTexts(record.description, entry.level));
}

// Looks the children up by path: "Gold Container" leads to "Gold Container/Sprite" and "Gold
// Container/Label". A missing part or child is passed over, so renaming these nodes in the scene
// makes the price stop updating without any error.
void TeamBonusTab::FillCost(engine::SceneObject* part, const char* container,
                            const TeamAttributeData& entry) {
    if (!part) return;
    const std::string path = container;
    if (auto* sprite = part->FindChild<engine::ui::Sprite>(path + "/Sprite"))
        sprite->SpriteName(UIUtil::GetCurrencyIconSpriteNameByCurrencyType(entry.costType));
    if (auto* label = part->FindChild<engine::ui::Label>(path + "/Label"))
        label->Text(UtilUITeamBonusItem::CostText(entry.cost));
}

// The callback may be empty, and calling an empty std::function would throw.
void TeamBonusTab::Changed() {
    if (_onChangedEvent) _onChangedEvent();
}

engine::Transform* TeamBonusTab::DetailIconTransform() const {
    return detailIcon ? &detailIcon->GetTransform() : nullptr;
}

// ---- Talents ----

const std::vector<TeamAttributeData>* UtilUITeamBonusTalent::Entries() const {
    return attributeSaveData ? &attributeSaveData->teamAttributeTalent : nullptr;
}

// An index without a record gives three empty strings, so callers need no null check and draw
// blank text.
TeamBonusTab::Record UtilUITeamBonusTalent::RecordOf(int index) const {
    auto record =
        DataCenter::Conf().GetTeamAttributeData(static_cast<TeamSpecialAttribute::TeamAttributeType>(index));
    return record ? Record{record->name, record->iconFileName, record->description} : Record{};
}

void UtilUITeamBonusTalent::Init(std::shared_ptr<DataSave::TeamAttributeSaveData> data,
                                 std::function<void()> onChanged) {
    attributeSaveData = std::move(data);
    // OnResetGeniusPointFinished passes nullptr here; assigning it would cut the link to the
    // screen after the first reset.
    if (onChanged) _onChangedEvent = std::move(onChanged);
    if (!attributeSaveData) return;
    // Binding comes before the first item is selected, because it creates lsItems on first use and
    // sets the handlers that the toggles report to.
    BindItems();
    if (!lsItems.empty() && lsItems[0].ui) {
        lsItems[0].ui->Select();
        // Called directly as well, so the detail is redrawn even if Select changes nothing because
        // the first item was already checked. After a reset this also brings the selection back to
        // position 0.
        HandleItemStateChangedEvent(lsItems[0].go.Get(), true);
    }
    UpdateTreeItemsInfo();
    UpdateResetBtnInfo(*attributeSaveData);
    if (resetConfirmDialogPriceLabel)
        resetConfirmDialogPriceLabel->Text(
            std::to_string(attributeSaveData->teamGeniusResetCostCrystalPerTimes));
}

void UtilUITeamBonusTalent::UpdateItemDetailInfo(ITEMINFO& item) {
    const TeamAttributeData* entry = EntryOf(item);
    if (!entry) return;
    const Record record = RecordOf(entry->index);
    // Name and icon are set before the switch because the Purchase case draws no heading of its
    // own.
    if (detailName) detailName->Text(record.name);
    if (detailIcon) detailIcon->MainTexture(UtilUITeamBonusItem::PictureOf(record.iconFileName));
    // Both parts are hidden first, so that nothing shown for the previously selected talent stays
    // on screen; the cases then show what they need.
    Show(detailUnlockPartGO, false);
    Show(detailUpgradePartGO, false);
    switch (entry->state) {
        case Defined::ItemState::Available: {
            Show(detailUpgradePartGO, true);
            DrawHeading(*entry, "");
            FillCost(detailUpgradePartGO.Get(), "Gold Container", *entry);
            // Talents are raised with points, so the currency price inside the upgrade part is
            // hidden while the part itself is shown.
            if (engine::SceneObject* gold =
                    detailUpgradePartGO ? detailUpgradePartGO->FindChild("Gold Container") : nullptr)
                gold->SetActive(false);
            break;
        }
        case Defined::ItemState::Purchase:
            // The intro stays as it was; the unlock button is the page's own.
            break;
        // Reached by Locked and any other state without a case. An unlockPoint of 10 puts
        // "Requirements Assign 10 points on Talent." on its own line above the description, built
        // with the components of UIRedColor.
        default: {
            const engine::Color& red = UIUtil::UIRedColor;
            DrawHeading(*entry, UIUtil::GetCombinationString(red.r, red.g, red.b, red.a,
                                                             "Requirements Assign " +
                                                                 std::to_string(entry->unlockPoint) +
                                                                 " points on Talent. \n"));
            break;
        }
    }
}

void UtilUITeamBonusTalent::UpdateTreeItemsInfo() {
    if (!attributeSaveData) return;
    if (treeRemainingPointsLabel)
        treeRemainingPointsLabel->Text(std::to_string(attributeSaveData->teamAttributeRemainingPoints));
    // Shows bought points against the maximum: 2 of 5 reads "[2/5]".
    if (treeExternPointsLabel) {
        std::string text = "[";
        text += std::to_string(attributeSaveData->teamAttributeExtraPoint);
        text += "/";
        text += std::to_string(attributeSaveData->teamAttributeExtraPointMax);
        text += "]";
        treeExternPointsLabel->Text(text);
    }
}

// Caption and enabled state are independent. With one free reset left and no points assigned, the
// button reads "Reset - free" but is disabled, as there is nothing to give back.
void UtilUITeamBonusTalent::UpdateResetBtnInfo(const DataSave::TeamAttributeSaveData& data) {
    UpdateTalentBtnWord(data.teamGeniusfreeResetTimes > 0 ? "Reset - free" : "Reset");
    if (talentResetBtn) talentResetBtn->IsEnabled(data.teamAttributeAssignedPoint > 0);
}

void UtilUITeamBonusTalent::UpdateTalentBtnWord(const std::string& text) {
    if (talentResetBtnLabel) talentResetBtnLabel->Text(text);
}

// A row holds five talents and only its first one drives the tag: index 5 sets row 1, while index
// 7 is ignored.
void UtilUITeamBonusTalent::UpdateLineLockedTag(const TeamAttributeData& entry) {
    if (entry.index % 5 != 0) return;
    SetTreeLockedStateVisable(entry.index / 5, entry.state == Defined::ItemState::Locked, entry.unlockLevel);
}

// A row outside the array or without a tag object is ignored, so the scene may have fewer tags
// than the tree has rows.
void UtilUITeamBonusTalent::SetTreeLockedStateVisable(int row, bool shown, int level) {
    if (row < 0 || static_cast<std::size_t>(row) >= m_arrTreeLinesLockedStateGO.size()) return;
    engine::SceneObject* tag = m_arrTreeLinesLockedStateGO[static_cast<std::size_t>(row)].Get();
    if (!tag) return;
    tag->SetActive(shown);
    if (auto* label = tag->FindChild<engine::ui::Label>("Label"))
        label->Text("UNLOCK AT TEAM LEVEL " + std::to_string(level));
}

void UtilUITeamBonusTalent::HandleItemUpgradedBtnClickEvent() {
    if (!attributeSaveData) return;
    // Missing points are said whether or not a talent is selected.
    if (attributeSaveData->teamAttributeRemainingPoints <= 0) {
        if (UIDialogManager* dialog = UIDialogManager::Instance()) dialog->ShowHttpFeedBackMsg(1005);
        return;
    }
    // With none selected there is nothing to raise.
    ITEMINFO* item = Selected();
    const TeamAttributeData* entry = item ? EntryOf(*item) : nullptr;
    if (!entry) return;
    // Send is given no talent, so the choice has to be in the shared state before the request goes
    // out.
    DataCenter::State().selectTalentIndex(entry->index);
    ScreenRequest::Send(ScreenRequest::Type::Team_LevelUpGenius, kLevelUpBusyId, this,
                        &UtilUITeamBonusTalent::OnLevelupGeniusFinished);
}

// Code 0 means success; any other code is shown to the player and leaves the page as it was.
void UtilUITeamBonusTalent::OnLevelupGeniusFinished(int code) {
    if (code != 0) {
        if (UIDialogManager* dialog = UIDialogManager::Instance()) dialog->ShowHttpFeedBackMsg(code);
        return;
    }
    // The selection is looked up afresh, as no item is carried along with the request.
    if (ITEMINFO* item = Selected()) {
        UpdateItemUI(*item);
        UpdateItemDetailInfo(*item);
    }
    UpdateTreeItemsInfo();
    if (attributeSaveData) UpdateResetBtnInfo(*attributeSaveData);
    PlayLevelUpSound();
    PlayParticle(DetailIconTransform(), UIEffectManager::EffectType::E_Team_LevelUp);
    // Raising one talent can change others, so the listed ones are redrawn as well. The values are
    // used as positions in lsItems, and those out of range are skipped.
    for (int position : DataCenter::State().lsUpdatedTalentIndexs)
        if (position >= 0 && static_cast<std::size_t>(position) < lsItems.size())
            UpdateItemUI(lsItems[static_cast<std::size_t>(position)]);
}

// Unlike raising, unlocking makes no check of the remaining points here; a refusal comes back as a
// code in OnUnlockGeniusFinished.
void UtilUITeamBonusTalent::HandleItemUnlockBtnClickEvent() {
    ITEMINFO* item = Selected();
    const TeamAttributeData* entry = item ? EntryOf(*item) : nullptr;
    if (!entry) return;
    DataCenter::State().selectTalentIndex(entry->index);
    ScreenRequest::Send(ScreenRequest::Type::Team_UnlockGenius, kUnlockBusyId, this,
                        &UtilUITeamBonusTalent::OnUnlockGeniusFinished);
}

void UtilUITeamBonusTalent::OnUnlockGeniusFinished(int code) {
    if (code != 0) {
        if (UIDialogManager* dialog = UIDialogManager::Instance()) dialog->ShowHttpFeedBackMsg(code);
        return;
    }
    ITEMINFO* item = Selected();
    if (!item) return;
    UpdateItemUI(*item);
    UpdateItemDetailInfo(*item);
    UpdateTreeItemsInfo();
    if (item->ui && item->ui->m_iconTexture)
        PlayParticle(&item->ui->m_iconTexture->GetTransform(), UIEffectManager::EffectType::E_Team_Unlock);
}

// Asks before spending. Below the maximum, the popup's callback sends the request; at the maximum,
// for example 5 of 5, a message is shown and nothing is sent.
void UtilUITeamBonusTalent::HandleBuyPointBtnClickEvent() {
    UIDialogManager* dialog = UIDialogManager::Instance();
    if (!attributeSaveData || !dialog) return;
    if (attributeSaveData->teamAttributeExtraPoint >= attributeSaveData->teamAttributeExtraPointMax) {
        dialog->ShowDriftMsgInfoUI("You already bought the max points.");
        return;
    }
    const int cost = attributeSaveData->teamAttributeExtraPointCost;
    // The popup can outlive this page, so the callback holds a Ref and tests it before use instead
    // of capturing this.
    dialog->ShowPopupA("Spend " + std::to_string(cost) + " bCrystals to get 1 talent points?",
                       engine::ui::Pivot::Center,
                       UIUtil::GetCurrencyIconSpriteNameByCurrencyType(Defined::COST_TYPE::Crystal),
                       std::to_string(cost), true, [keep = engine::Ref<UtilUITeamBonusTalent>(this)] {
                           if (keep) keep->RequsetBuyExGeniusPoint();
                       });
}

void UtilUITeamBonusTalent::RequsetBuyExGeniusPoint() {
    ScreenRequest::Send(ScreenRequest::Type::Team_BuyGeniusPoint, kBuyPointBusyId, this,
                        &UtilUITeamBonusTalent::OnBuyGeniusPointFinished);
}

void UtilUITeamBonusTalent::OnBuyGeniusPointFinished(int code) {
    if (code != 0) {
        if (UIDialogManager* dialog = UIDialogManager::Instance()) dialog->ShowHttpFeedBackMsg(code);
        return;
    }
    UpdateTreeItemsInfo();
    Changed();
}

// A free reset skips the confirmation and is sent at once. A paid one opens the dialog, whose OK
// and Close buttons call the two handlers below.
void UtilUITeamBonusTalent::HandleResetPointsBtnClickEvent() {
    if (!attributeSaveData) return;
    if (attributeSaveData->teamGeniusfreeResetTimes > 0) {
        HandleResetPointsDialogOKBtnClickEvent();
        return;
    }
    Show(resetConfirmDialogGO, true);
    // The close handler hides the block by the same id, so the two calls must keep using
    // kResetBusyId.
    if (UIDialogManager* dialog = UIDialogManager::Instance()) dialog->ShowBlock(kResetBusyId);
}

void UtilUITeamBonusTalent::HandleResetPointsDialogOKBtnClickEvent() {
    ScreenRequest::Send(ScreenRequest::Type::Team_ResetGenius, kResetBusyId, this,
                        &UtilUITeamBonusTalent::OnResetGeniusPointFinished);
}

void UtilUITeamBonusTalent::HandleResetPointsDialogCloseBtnClickEvent() {
    Show(resetConfirmDialogGO, false);
    if (UIDialogManager* dialog = UIDialogManager::Instance()) dialog->HideBlock(kResetBusyId);
}

void UtilUITeamBonusTalent::OnResetGeniusPointFinished(int code) {
    // Comes before the code is tested, so the dialog closes on failure too. After a free reset it
    // was not open, and hiding it again changes nothing.
    Show(resetConfirmDialogGO, false);
    if (code != 0) {
        if (UIDialogManager* dialog = UIDialogManager::Instance()) dialog->ShowHttpFeedBackMsg(code);
        return;
    }
    // The save data is fetched again from DataCenter instead of reusing the stored pointer, and
    // Init redraws every item, since a reset touches the whole tree.
    Init(DataCenter::Save().teamAttributeSaveData, nullptr);
    Changed();
}

void UtilUITeamBonusTalent::Describe(engine::TypeDescriber<UtilUITeamBonusTalent>& d) {
    DescribeTab(d);
    d.Param("treeRemainingPointsLabel", &UtilUITeamBonusTalent::treeRemainingPointsLabel);
    d.Param("treeExternPointsLabel", &UtilUITeamBonusTalent::treeExternPointsLabel);
    d.Param("m_arrTreeLinesLockedStateGO", &UtilUITeamBonusTalent::m_arrTreeLinesLockedStateGO);
    d.Param("talentResetBtn", &UtilUITeamBonusTalent::talentResetBtn);
    d.Param("talentResetBtnLabel", &UtilUITeamBonusTalent::talentResetBtnLabel);
    d.Param("resetConfirmDialogGO", &UtilUITeamBonusTalent::resetConfirmDialogGO);
    d.Param("resetConfirmDialogPriceLabel", &UtilUITeamBonusTalent::resetConfirmDialogPriceLabel);
    // The string is separate from the C++ name: renaming the method does not rename the message.
    d.Message("HandleItemUpgradedBtnClickEvent", &UtilUITeamBonusTalent::HandleItemUpgradedBtnClickEvent);
    d.Message("HandleItemUnlockBtnClickEvent", &UtilUITeamBonusTalent::HandleItemUnlockBtnClickEvent);
    d.Message("HandleBuyPointBtnClickEvent", &UtilUITeamBonusTalent::HandleBuyPointBtnClickEvent);
    d.Message("HandleResetPointsBtnClickEvent", &UtilUITeamBonusTalent::HandleResetPointsBtnClickEvent);
    d.Message("HandleResetPointsDialogOKBtnClickEvent",
              &UtilUITeamBonusTalent::HandleResetPointsDialogOKBtnClickEvent);
    d.Message("HandleResetPointsDialogCloseBtnClickEvent",
              &UtilUITeamBonusTalent::HandleResetPointsDialogCloseBtnClickEvent);
}

// ---- Evolutions ----

const std::vector<TeamAttributeData>* UtilUITeamBonusEvolve::Entries() const {
    return attributeSaveData ? &attributeSaveData->teamAttributeEvolve : nullptr;
}

TeamBonusTab::Record UtilUITeamBonusEvolve::RecordOf(int index) const {
    auto record = DataCenter::Conf().GetTeamAttributeEvolveData(
        static_cast<TeamSpecialAttribute::TeamAttributeEvolveType>(index));
    return record ? Record{record->name, record->iconFileName, record->description} : Record{};
}

void UtilUITeamBonusEvolve::Init(std::shared_ptr<DataSave::TeamAttributeSaveData> data,
                                 std::function<void()> onChanged) {
    attributeSaveData = std::move(data);
    // Unlike the talent tab, this replaces the callback even with an empty one, so each call must
    // pass the callback that is to stay in force.
    _onChangedEvent = std::move(onChanged);
    if (!attributeSaveData) return;
    BindItems();
    if (!lsItems.empty()) HandleItemStateChangedEvent(lsItems[0].go.Get(), true);
}

// The two title objects are opposites: when unlocked the toggle is enabled and titleCopyBtn
// hidden, when locked the toggle is disabled and titleCopyBtn shown.
void UtilUITeamBonusEvolve::SetTeamEnvolBUnlocked(bool unlocked) {
    bTeamEvolveUnlocked = unlocked;
    SetTitleEnable(unlocked);
    Show(titleCopyBtn, !unlocked);
}

void UtilUITeamBonusEvolve::SetTitleEnable(bool enabled) {
    if (titleToggle) titleToggle->IsEnabled(enabled);
}

void UtilUITeamBonusEvolve::UpdateItemDetailInfo(ITEMINFO& item) {
    const TeamAttributeData* entry = EntryOf(item);
    if (!entry) return;
    if (engine::ui::ScrollBar* gauge = detailScrollBar.Get()) {
        if (!gauge->Enabled()) gauge->Enabled(true);
        // The casts avoid integer division, which would give 0 for every level below the maximum:
        // level 3 of 10 gives 0.3. A maximum of 0 gives an empty gauge instead of a division by
        // zero.
        gauge->Value(entry->maxLevel > 0
                         ? static_cast<float>(entry->level) / static_cast<float>(entry->maxLevel)
                         : 0.0f);
    }
    DrawHeading(*entry, "");
    Show(detailUnlockPartGO, false);
    Show(detailUpgradePartGO, false);
    if (entry->state == Defined::ItemState::Available) {
        Show(detailUpgradePartGO, true);
        FillCost(detailUpgradePartGO.Get(), "Gold Container", *entry);
        return;
    }
    // Every state other than Available ends up here, so a locked evolution shows the unlock part
    // with its price too.
    Show(detailUnlockPartGO, true);
    FillCost(detailUnlockPartGO.Get(), "Gold Container", *entry);
    if (entry->state == Defined::ItemState::Purchase) {
        FillCost(detailUnlockPartGO.Get(), "Item Container", *entry);
        if (engine::SceneObject* container =
                detailUnlockPartGO ? detailUnlockPartGO->FindChild("Item Container") : nullptr)
            container->SetActive(false);
    }
}

// The flag is written on every request, 0 or 1. Otherwise the 1 of an earlier crystal payment
// would still be set for the next ordinary one.
void UtilUITeamBonusEvolve::Staged(int useCrystal) {
    DataCenter::State().protocoUseCrystal(useCrystal);
    ITEMINFO* item = Selected();
    if (const TeamAttributeData* entry = item ? EntryOf(*item) : nullptr)
        DataCenter::State().selectEvolveIndex(entry->index);
}

void UtilUITeamBonusEvolve::RequestLevelupEvolve(int useCrystal) {
    // Without a selection nothing is staged or sent, so an index left from an earlier request is
    // not used again.
    if (!Selected()) return;
    Staged(useCrystal);
    ScreenRequest::Send(ScreenRequest::Type::Team_LevelUpEvolution, kLevelUpBusyId, this,
                        &UtilUITeamBonusEvolve::OnLevelupEvolutionFinished);
}

void UtilUITeamBonusEvolve::RequestUnlockEvolve(int useCrystal) {
    if (!Selected()) return;
    Staged(useCrystal);
    ScreenRequest::Send(ScreenRequest::Type::Team_UnlockEvolution, kUnlockBusyId, this,
                        &UtilUITeamBonusEvolve::OnUnlockEvolutionFinished);
}

void UtilUITeamBonusEvolve::OnLevelupEvolutionFinished(int code) {
    // Looked up before the code is tested, because the failure branch needs the entry for the name
    // in its question.
    ITEMINFO* item = Selected();
    const TeamAttributeData* entry = item ? EntryOf(*item) : nullptr;
    if (code != 0) {
        const std::string name = entry ? RecordOf(entry->index).name : std::string();
        // The first attempt goes out with 0. The callback given here repeats it through
        // RequestLevelupEvolveUseCrystal, which stages 1 and sends the same request type, and its
        // reply arrives in this method again.
        TeamText::ShowCrystalFallback(code, "update " + name + "?",
                                      [keep = engine::Ref<UtilUITeamBonusEvolve>(this)] {
                                          if (keep) keep->RequestLevelupEvolveUseCrystal();
                                      });
        return;
    }
    if (item) {
        UpdateItemUI(*item);
        UpdateItemDetailInfo(*item);
    }
    PlayLevelUpSound();
    PlayParticle(DetailIconTransform(), UIEffectManager::EffectType::E_Team_LevelUp);
    Changed();
}

// Follows the same path as the level-up reply, but the retry unlocks with crystals and the effect
// plays on the item's own icon instead of the detail's.
void UtilUITeamBonusEvolve::OnUnlockEvolutionFinished(int code) {
    ITEMINFO* item = Selected();
    const TeamAttributeData* entry = item ? EntryOf(*item) : nullptr;
    if (code != 0) {
        const std::string name = entry ? RecordOf(entry->index).name : std::string();
        TeamText::ShowCrystalFallback(code, "unlock " + name + "?",
                                      [keep = engine::Ref<UtilUITeamBonusEvolve>(this)] {
                                          if (keep) keep->RequestUnlockEvolveUseCrystal();
                                      });
        return;
    }
    if (item) {
        UpdateItemUI(*item);
        UpdateItemDetailInfo(*item);
        if (item->ui && item->ui->m_iconTexture)
            PlayParticle(&item->ui->m_iconTexture->GetTransform(),
                         UIEffectManager::EffectType::E_Team_Unlock);
    }
    // Runs on success even when no item is selected, so the team screen hears of the change either
    // way.
    Changed();
}

void UtilUITeamBonusEvolve::Describe(engine::TypeDescriber<UtilUITeamBonusEvolve>& d) {
    DescribeTab(d);
    d.Param("titleToggle", &UtilUITeamBonusEvolve::titleToggle);
    d.Param("titleCopyBtn", &UtilUITeamBonusEvolve::titleCopyBtn);
    d.Param("detailScrollBar", &UtilUITeamBonusEvolve::detailScrollBar);
    d.Message("HandleItemUpgradedBtnClickEvent", &UtilUITeamBonusEvolve::HandleItemUpgradedBtnClickEvent);
    d.Message("HandleItemUnlockBtnClickEvent", &UtilUITeamBonusEvolve::HandleItemUnlockBtnClickEvent);
}

}  // namespace VornQel
