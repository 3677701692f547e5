/*
 * Fills a scene object with numbered copies of a template and builds pages of such copies. A page
 * is a child object with its own grid and its own AutoCreatByTemplate, which CreateContent adds
 * and runs at once; that maker stays on the page so that AddContent can later ask it for one more
 * copy. dictPages holds the pages by index, and adding or removing an item works on the highest
 * index. DoAutoCreate works out totalCountPerPage, which AddContent uses to tell whether the last
 * page is full.
 */
#include "ui/AutoCreatByTemplate.h"

#include <cstdio>

#include "battle/GameLayer.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace VornQel {
namespace {

// The sign is not counted: 7 gives 1 and -12 gives 2.
int Digits(int value) { return static_cast<int>(std::to_string(value < 0 ? -value : value).size()); }

// The width is a minimum: 7 at width 5 gives "00007", while 123456 at width 5 keeps its six
// digits. The widths used here come to ten at most, the digits of an int, so the text fits the
// buffer.
std::string Padded(int value, int width) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

}  // namespace

// ---- AutoCreatByTemplate ----

std::string AutoCreatByTemplate::CopyName(const std::string& enterWord, int index, int maxCount) {
    // Index 7 becomes "00007" for 20 copies and "000007" for 250000. Without the zeros, 10 would
    // sort before 9 by name.
    return enterWord + Padded(index, maxCount > 99999 ? Digits(maxCount) : 5);
}

std::vector<engine::SceneObject*> AutoCreatByTemplate::DoAutoCreate() {
    return AutoCreate(Template.Get(), MaxCount, GOEntryWord, ResetCopyGOTrasform);
}

std::vector<engine::SceneObject*> AutoCreatByTemplate::AutoCreate(engine::SceneObject*, int maxCount,
                                                                  const std::string& enterWord,
                                                                  bool bResetCopyGOTrasform) {
    std::vector<engine::SceneObject*> copies;
    // A copy that could not be made is left out, so the list can be shorter than maxCount and a
    // position in it need not equal the copy's index. Without a Template it is empty.
    for (int i = 0; i < maxCount; ++i)
        if (engine::SceneObject* copy =
                CreateCopy(i, Template.Get(), maxCount, enterWord, bResetCopyGOTrasform))
            copies.push_back(copy);
    return copies;
}

// The index only goes into the name. Nothing checks it against MaxCount or the copies already
// there, so the caller has to pick a free one.
engine::SceneObject* AutoCreatByTemplate::CreateCopy(int index) {
    return CreateCopy(index, Template.Get(), MaxCount, GOEntryWord, ResetCopyGOTrasform);
}

engine::SceneObject* AutoCreatByTemplate::CreateCopy(int index, engine::SceneObject* templ, int maxCount,
                                                     const std::string& enterWord,
                                                     bool bResetCopyGOTrasform) {
    if (!templ) return nullptr;
    engine::SceneObject* copy = engine::Instantiate(*templ, &GetObject(), false);
    if (!copy) return nullptr;
    copy->Name(CopyName(enterWord, index, maxCount));
    engine::Transform& t = copy->GetTransform();
    // The scale is taken from the component's own Template, even when templ is another object; the
    // position below comes from templ.
    if (engine::SceneObject* own = Template.Get()) t.LocalScale(own->GetTransform().LocalScale());
    // Zero suits copies that a grid will place afterwards. Otherwise the copies all take the
    // template's local position and lie on one spot.
    t.LocalPosition(bResetCopyGOTrasform ? engine::Vector3::Zero() : templ->GetTransform().LocalPosition());
    return copy;
}

// ---- AutoCreatePage ----

void AutoCreatePage::Describe(engine::TypeDescriber<AutoCreatePage>& d) {
    // Only the settings are bound. The page map, the page totals and the AddOne and RemoveOne
    // switches are run-time state and start from their defaults.
    d.Param("arrangement", &AutoCreatePage::arrangement,
            {{"Horizontal", Arrangement::Horizontal}, {"Vertical", Arrangement::Vertical}});
    d.Param("Template", &AutoCreatePage::Template);
    d.Param("sizePage", &AutoCreatePage::sizePage);
    d.Param("totalCount", &AutoCreatePage::totalCount);
    d.Param("eachLineCount", &AutoCreatePage::eachLineCount);
    d.Param("maxLineCount", &AutoCreatePage::maxLineCount);
    d.Param("cellWidth", &AutoCreatePage::cellWidth);
    d.Param("cellHeight", &AutoCreatePage::cellHeight);
    d.Param("GOEntryWord", &AutoCreatePage::GOEntryWord);
    d.Param("PlayOnCreate", &AutoCreatePage::PlayOnCreate);
    d.Param("bNeedBoxCollider", &AutoCreatePage::bNeedBoxCollider);
    d.Param("boxColliderCenter", &AutoCreatePage::boxColliderCenter);
    d.Param("bNeedDragContents", &AutoCreatePage::bNeedDragContents);
}

// Places the pages themselves, if this object has a grid; the items are placed by the grid of
// their own page.
void AutoCreatePage::RepositionOwnGrid() {
    if (auto* grid = GetComponent<engine::ui::Grid>()) grid->Reposition();
}

void AutoCreatePage::AddPage(int index, int count) {
    std::vector<engine::SceneObject*> items;
    engine::SceneObject* page = CreatePage(index, count, items);
    PageInfo info;
    info.pageGo = page;
    // Keeps the number asked for, which the full-page test and the index of the next copy rely on,
    // while lsGOs holds the copies that were really made.
    info.maxCountConents = count;
    for (engine::SceneObject* item : items) info.lsGOs.emplace_back(item);
    dictPages[index] = std::move(info);
}

void AutoCreatePage::DoAutoCreate() {
    dictPages.clear();
    // With 3 per line and 4 lines a page holds 12. For 30 items the rounding up below gives (30 +
    // 11) / 12 = 3 pages, filled with 12, 12 and 6.
    totalCountPerPage = eachLineCount * maxLineCount;
    if (totalCount > totalCountPerPage) {
        // The zero test keeps the division from failing when eachLineCount or maxLineCount is 0;
        // no page is made then.
        totalPage = totalCountPerPage == 0 ? 0 : (totalCount + totalCountPerPage - 1) / totalCountPerPage;
    } else {
        totalPage = 1;
    }
    int remaining = totalCount;
    for (int index = 0; index < totalPage; ++index) {
        if (remaining <= 0) {
            engine::Log::Info("Wrong count !!!");
            continue;
        }
        const int count = std::min(remaining, totalCountPerPage);
        AddPage(index, count);
        remaining -= count;
    }
    RepositionOwnGrid();
}

engine::SceneObject* AutoCreatePage::CreatePage(int index, int maxConentsCount,
                                                std::vector<engine::SceneObject*>& ls) {
    // The width comes from totalPage as it stands now, which is why DoAutoCreate sets it before
    // its loop: 12 pages are named "Page00" to "Page11", 3 pages "Page0" to "Page2".
    engine::SceneObject* page =
        engine::SceneObject::Create("Page" + Padded(index, Digits(totalPage)), &GetObject());
    page->Layer(GameLayer::UI);
    engine::Transform& t = page->GetTransform();
    t.LocalPosition({});
    t.LocalScale(engine::Vector3::One());
    auto* grid = page->AddComponent<engine::ui::Grid>();
    grid->m_arrangement = arrangement == Arrangement::Vertical ? engine::ui::Grid::Arrangement::Vertical
                                                               : engine::ui::Grid::Arrangement::Horizontal;
    // Relies on the zero-padded copy names to keep the items in creation order.
    grid->m_sorted = true;
    grid->m_maxPerLine = eachLineCount;
    grid->m_cellWidth = static_cast<float>(cellWidth);
    grid->m_cellHeight = static_cast<float>(cellHeight);
    if (bNeedBoxCollider) {
        auto* box = page->AddComponent<engine::BoxCollider>();
        box->m_isTrigger = true;
        box->m_center = boxColliderCenter;
        box->m_size = sizePage;
    }
    if (bNeedDragContents) page->AddComponent<engine::ui::ScrollView>();
    ls = CreateContent(page, Template.Get(), maxConentsCount, GOEntryWord);
    // Must come after the content is made: the copies start at position zero and lie on top of
    // each other until the grid spreads them.
    grid->Reposition();
    return page;
}

std::vector<engine::SceneObject*> AutoCreatePage::CreateContent(engine::SceneObject* goTarget,
                                                                engine::SceneObject* templ, int maxCount,
                                                                const std::string& entryWord) {
    if (!goTarget) return {};
    auto* maker = goTarget->AddComponent<AutoCreatByTemplate>();
    maker->Template = templ;
    maker->MaxCount = maxCount;
    maker->GOEntryWord = entryWord;
    // Stays off because the copies are made by the direct call below; filling from Awake as well
    // would put them on the page twice.
    maker->PlayOnCreate = false;
    maker->ResetCopyGOTrasform = true;
    return maker->DoAutoCreate();
}

void AutoCreatePage::AddContent() {
    if (dictPages.empty()) {
        const int index = static_cast<int>(dictPages.size());
        AddPage(index, 1);
        totalPage += 1;
        RepositionOwnGrid();
        engine::Log::Info("No Auto Create Before!!!");
    } else {
        // The map is ordered by index, so its last entry is the last page. These references stay
        // valid while AddPage inserts another entry.
        auto& [lastIndex, last] = *dictPages.rbegin();
        if (last.maxCountConents >= totalCountPerPage) {
            AddPage(lastIndex + 1, 1);
            totalPage += 1;
            RepositionOwnGrid();
        } else if (engine::SceneObject* page = last.pageGo.Get()) {
            auto* maker = page->GetComponent<AutoCreatByTemplate>();
            // The count so far is the next free index: a page with items 0 to 5 gets item 6. The
            // maker's MaxCount is passed unchanged and only affects the digits of the name, so the
            // new name is as wide as its siblings.
            engine::SceneObject* copy = maker ? maker->CreateCopy(last.maxCountConents, maker->Template.Get(),
                                                                  maker->MaxCount, maker->GOEntryWord, true)
                                              : nullptr;
            last.maxCountConents += 1;
            if (copy) last.lsGOs.emplace_back(copy);
            if (auto* grid = page->GetComponent<engine::ui::Grid>()) grid->Reposition();
        }
    }
    totalCount += 1;
}

void AutoCreatePage::RemoveContent() {
    if (dictPages.empty()) {
        engine::Log::Info("No Created!!!");
        return;
    }
    auto last = std::prev(dictPages.end());
    PageInfo& info = last->second;
    // The last item takes its page with it, so no empty page is left in the map.
    if (info.maxCountConents <= 1) {
        if (engine::SceneObject* page = info.pageGo.Get()) engine::DestroyImmediate(page);
        dictPages.erase(last);
        totalPage -= 1;
        RepositionOwnGrid();
    } else {
        if (!info.lsGOs.empty()) {
            // Destroyed at once and not at the end of the frame, so that the Reposition below no
            // longer finds the item.
            if (engine::SceneObject* item = info.lsGOs.back().Get()) engine::DestroyImmediate(item);
            info.lsGOs.pop_back();
        }
        info.maxCountConents -= 1;
        if (engine::SceneObject* page = info.pageGo.Get())
            if (auto* grid = page->GetComponent<engine::ui::Grid>()) grid->Reposition();
    }
    totalCount -= 1;
}

// Rewinds the scroll view on the direct parent; the views that bNeedDragContents puts on the pages
// are not touched.
void AutoCreatePage::ResetPage() {
    if (engine::SceneObject* parent = GetObject().Parent())
        if (auto* view = parent->GetComponent<engine::ui::ScrollView>()) view->ResetPosition();
}

std::pair<int, AutoCreatePage::PageInfo*> AutoCreatePage::GetDictInfoFromPageGO(
    const engine::SceneObject* go) {
    // The test of go keeps null from matching a page whose object is gone. The pointer returned
    // leads into dictPages and is valid only until that page is erased or the map is cleared.
    for (auto& [index, info] : dictPages)
        if (go && info.pageGo.Get() == go) return {index, &info};
    return {-999, nullptr};
}

void AutoCreatePage::Update() {
    // Both switches work once per setting and are cleared before the work. With both set in one
    // frame the item is added and then taken away again, which leaves totalCount as it was.
    if (AddOne) {
        AddOne = false;
        AddContent();
        ResetPage();
    }
    if (RemoveOne) {
        RemoveOne = false;
        RemoveContent();
        ResetPage();
    }
}

}  // namespace VornQel
