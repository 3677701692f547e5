#pragma once
// List fillers: numbered copies of an item template under the component's object (AutoCreatByTemplate),
// and a pager that spreads items over pages of grids (AutoCreatePage). Copies are named the entry word
// followed by their index in at least five digits, so that they sort in creation order.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

namespace VornQel {

class AutoCreatByTemplate : public engine::Component {
    ENGINE_COMPONENT(AutoCreatByTemplate)
public:
    engine::Ref<engine::SceneObject> Template;
    int MaxCount = 0;
    std::string GOEntryWord;
    bool PlayOnCreate = false;
    bool ResetCopyGOTrasform = true;

    std::vector<engine::SceneObject*> DoAutoCreate();
    // Copies 0 .. maxCount - 1 of the component's own Template (the template argument is not used).
    std::vector<engine::SceneObject*> AutoCreate(engine::SceneObject* templ, int maxCount,
                                                 const std::string& enterWord, bool bResetCopyGOTrasform);
    engine::SceneObject* CreateCopy(int index);
    engine::SceneObject* CreateCopy(int index, engine::SceneObject* templ, int maxCount,
                                    const std::string& enterWord, bool bResetCopyGOTrasform);
    // enterWord + index in at least five digits; as many digits as maxCount has when it is above 99999.
    static std::string CopyName(const std::string& enterWord, int index, int maxCount);

    static void Describe(engine::TypeDescriber<AutoCreatByTemplate>& d) {
        d.Param("Template", &AutoCreatByTemplate::Template);
        d.Param("MaxCount", &AutoCreatByTemplate::MaxCount);
        d.Param("GOEntryWord", &AutoCreatByTemplate::GOEntryWord);
        d.Param("PlayOnCreate", &AutoCreatByTemplate::PlayOnCreate);
        d.Param("ResetCopyGOTrasform", &AutoCreatByTemplate::ResetCopyGOTrasform);
    }

protected:
    void Awake() override {
        if (PlayOnCreate) DoAutoCreate();
    }
};

class AutoCreatePage : public engine::Component {
    ENGINE_COMPONENT(AutoCreatePage)
public:
    enum class Arrangement { Horizontal = 0, Vertical = 1 };

    struct PageInfo {
        engine::Ref<engine::SceneObject> pageGo;
        int maxCountConents = 0;
        std::vector<engine::Ref<engine::SceneObject>> lsGOs;
    };

    Arrangement arrangement = Arrangement::Horizontal;
    engine::Ref<engine::SceneObject> Template;
    engine::Vector3 sizePage;
    int totalCount = 0;
    int eachLineCount = 1;
    int maxLineCount = 1;
    int cellWidth = 0;
    int cellHeight = 0;
    std::string GOEntryWord;
    bool PlayOnCreate = false;
    bool bNeedBoxCollider = false;
    engine::Vector3 boxColliderCenter;
    bool bNeedDragContents = false;
    std::map<int, PageInfo> dictPages;
    int totalPage = 0;
    int totalCountPerPage = 0;
    bool AddOne = false;
    bool RemoveOne = false;

    void DoAutoCreate();
    void AddContent();
    void RemoveContent();
    void ResetPage();
    engine::SceneObject* CreatePage(int index, int maxConentsCount, std::vector<engine::SceneObject*>& ls);
    std::vector<engine::SceneObject*> CreateContent(engine::SceneObject* goTarget, engine::SceneObject* templ,
                                                    int maxCount, const std::string& entryWord);
    // (-999, nullptr) for an object that is no page.
    std::pair<int, PageInfo*> GetDictInfoFromPageGO(const engine::SceneObject* go);

    static void Describe(engine::TypeDescriber<AutoCreatePage>& d);

protected:
    void Awake() override {
        if (PlayOnCreate) DoAutoCreate();
    }
    void Update() override;

private:
    void RepositionOwnGrid();
    void AddPage(int index, int count);
};

}  // namespace VornQel
