/*
 * Builds scene objects from XML text, and loads and caches templates made the same way. Build
 * parses the text, copies it into a DocumentNode tree with line numbers, and lets a Builder work
 * in two passes: objects and components first, then the queued parameters and child elements. An
 * Instance element leads back through LoadTemplate to Build, so builds can nest, each with its own
 * Builder. The first error ends a build, and what it had made is destroyed.
 */
#include "engine/assets/AssetDocument.h"

#include <algorithm>
#include <map>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/ValueText.h"

namespace engine {
namespace {

// Holds Refs because a cached template object may be destroyed while its entry remains;
// LoadTemplate tests the Ref before using it.
std::map<std::string, Ref<SceneObject>, std::less<>>& TemplateCache() {
    static std::map<std::string, Ref<SceneObject>, std::less<>> cache;
    return cache;
}

// Counts the template builds now under way, one inside the other.
int s_templateDepth = 0;

// The deepest object and element nesting a document may have (the root element is level 1): the scene
// hierarchy built from it is walked recursively, so a deeper document is refused before anything is made.
constexpr int kMaxNesting = 256;

// Line numbers of text offsets, from one scan of the text.
class LineIndex {
public:
    // Offsets are collected in rising order, which the binary search in LineOf depends on.
    explicit LineIndex(std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n') m_breaks.push_back(static_cast<std::ptrdiff_t>(i));
    }
    // 1 plus the line breaks before the offset.
    int LineOf(std::ptrdiff_t offset) const {
        return 1 + static_cast<int>(std::lower_bound(m_breaks.begin(), m_breaks.end(), offset) -
                                    m_breaks.begin());
    }

private:
    std::vector<std::ptrdiff_t> m_breaks;
};

// The element and its child elements; false with the offending line when it nests too deeply.
bool ToNode(const pugi::xml_node& n, const LineIndex& lines, int level, DocumentNode& d, int& badLine) {
    d.name = n.name();
    // Set before the depth check, so that a refused element can report its line.
    d.line = lines.LineOf(n.offset_debug());
    if (level > kMaxNesting) {
        badLine = d.line;
        return false;
    }
    for (auto a : n.attributes()) d.attributes.emplace_back(a.name(), a.value());
    for (auto c : n.children()) {
        // Text, comments and other non-element nodes are dropped without an error.
        if (c.type() != pugi::node_element) continue;
        // The new child's reference stays valid through the call, which adds only to that child's
        // own list.
        if (!ToNode(c, lines, level + 1, d.children.emplace_back(), badLine)) return false;
    }
    return true;
}

struct PendingParam {
    Ref<Component> component;
    const ParamInfo* param;
    std::string value;
    int line;
};

// Points into the DocumentNode tree, so the tree must stay alive and unchanged until ApplyParams
// is done; Build declares it before the Builder.
struct PendingElement {
    Ref<Component> component;
    const DocumentNode* node;
};

// Holds the state of one build and answers the lookups that parameter parsers make. Its building
// methods return false on failure, with the message kept in m_error.
class Builder : public ValueContext {
public:
    Builder(std::string_view name, int scene) : m_name(name), m_scene(scene) {}

    SceneObject* ResolveObject(std::string_view path) override {
        // Splits "Root/Arm/Hand" into the top-level name "Root" and the rest "Arm/Hand". The first
        // top-level object of that name decides: if it lacks the child, later ones of the same
        // name are not tried.
        std::size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        for (SceneObject* top : m_tops)
            if (top->Name() == first) {
                if (slash == std::string_view::npos) return top;
                return top->FindChild(path.substr(slash + 1));
            }
        return nullptr;
    }
    SceneObject* LoadTemplate(std::string_view path) override { return AssetDocument::LoadTemplate(path); }

    bool Fail(int line, const std::string& what) {
        // Keeps the first message only. Returning false lets callers report and leave in one
        // statement.
        if (m_error.empty()) m_error = m_name + " line " + std::to_string(line) + ": " + what;
        return false;
    }

    bool Object(const DocumentNode& node, SceneObject* parent) {
        SceneObject* o = Runtime::NewObject("GameObject", parent, m_scene);
        // Recorded before attributes and children are read, so a failure further down still finds
        // the object in the lists. It also puts a parent ahead of its children.
        m_made.push_back(o);
        if (!parent) m_tops.push_back(o);
        for (const auto& [key, value] : node.attributes)
            if (!ObjectAttribute(*o, key, value, node.line)) return false;
        for (const DocumentNode& child : node.children) {
            if (child.name == "Object") {
                if (!Object(child, o)) return false;
            } else if (child.name == "Instance") {
                if (!Instance(child, o)) return false;
            } else if (!ComponentElement(child, *o)) {
                return false;
            }
        }
        return true;
    }

    bool Instance(const DocumentNode& node, SceneObject* parent) {
        const std::string* path = node.Attribute("template");
        if (!path) return Fail(node.line, "Instance without template");
        // May run a whole nested build if the template is not cached yet.
        SceneObject* tmpl = AssetDocument::LoadTemplate(*path);
        if (!tmpl) return Fail(node.line, "no template resource " + *path);
        std::vector<SceneObject*> made;
        // A nested copy goes into its parent's scene, a top-level one into the scene of this
        // build.
        SceneObject* o = detail::CopyHierarchy(*tmpl, parent, parent ? parent->Scene() : m_scene, made);
        m_made.insert(m_made.end(), made.begin(), made.end());
        if (!parent) m_tops.push_back(o);
        // Applied to the copy's root after copying, so these values replace the template's for
        // this instance only.
        for (const auto& [key, value] : node.attributes)
            if (key != "template" && !ObjectAttribute(*o, key, value, node.line)) return false;
        if (!node.children.empty())
            return Fail(node.children.front().line, "Instance takes no child elements");
        return true;
    }

    bool ObjectAttribute(SceneObject& o, const std::string& key, const std::string& value, int line) {
        bool ok = true;
        if (key == "name") {
            o.Name(value);
        } else if (key == "tag") {
            o.Tag(value);
        } else if (key == "layer") {
            int layer = 0;
            // Accepts 0 to 31. As with the other parsed attributes, the value goes into a local
            // first and reaches the object only if it is valid.
            ok = ParseValue(value, layer) && layer >= 0 && layer <= 31;
            if (ok) o.Layer(layer);
        } else if (key == "active") {
            bool active = true;
            ok = ParseValue(value, active);
            if (ok) o.SetActive(active);
        } else if (key == "position") {
            Vector3 v;
            ok = ParseValue(value, v);
            if (ok) o.GetTransform().LocalPosition(v);
        } else if (key == "rotation") {
            Vector3 v;
            ok = ParseValue(value, v);
            if (ok) o.GetTransform().LocalEulerAngles(v);
        } else if (key == "scale") {
            Vector3 v;
            ok = ParseValue(value, v);
            if (ok) o.GetTransform().LocalScale(v);
        } else {
            return Fail(line, "unknown attribute " + key + " on Object");
        }
        if (!ok) return Fail(line, "malformed " + key + " \"" + value + "\"");
        return true;
    }

    bool ComponentElement(const DocumentNode& node, SceneObject& o) {
        const ComponentType* type = ComponentRegistry::Find(node.name);
        if (!type) return Fail(node.line, "unknown component " + node.name);
        Component* c = o.AddComponent(*type);
        if (!c) return Fail(node.line, "cannot add " + node.name);
        for (const auto& [key, value] : node.attributes) {
            // Handled apart from the type's own parameters and applied at once, not queued.
            if (key == "enabled") {
                bool enabled = true;
                if (!ParseValue(value, enabled))
                    return Fail(node.line, "malformed enabled \"" + value + "\"");
                c->Enabled(enabled);
                continue;
            }
            const ParamInfo* p = type->FindParam(key);
            if (!p) return Fail(node.line, "unknown attribute " + key + " on " + node.name);
            // An unknown attribute fails right here, whereas a malformed value shows up only in
            // ApplyParams; the line is stored for that later message.
            m_params.push_back({Ref<Component>(c), p, value, node.line});
        }
        for (const DocumentNode& child : node.children) {
            if (!type->childElement)
                return Fail(child.line, "unknown element " + child.name + " in " + node.name);
            m_elements.push_back({Ref<Component>(c), &child});
        }
        return true;
    }

    // Parameters are set once every object exists, so references may point forward.
    bool ApplyParams() {
        for (auto& p : m_params) {
            // The Ref is empty if the component was destroyed after queuing, for instance while
            // another parameter was applied; its entry is then skipped.
            if (!p.component) continue;
            std::string e = p.param->parse(*p.component, p.value, *this);
            if (!e.empty()) return Fail(p.line, p.param->name + ": " + e);
        }
        // Runs after all parameters, so element handlers find them set. Elements keep document
        // order, which the Animator needs to know its states before its transitions.
        for (auto& el : m_elements) {
            if (!el.component) continue;
            std::string e = el.component->Type().childElement(*el.component, *el.node, *this);
            if (!e.empty()) return Fail(el.node->line, e);
        }
        return true;
    }

    void Discard() {
        // Only top-level objects are passed on, as everything else built here hangs below one of
        // them.
        for (SceneObject* top : m_tops) Runtime::DestroyNow(top);
        m_made.clear();
        m_tops.clear();
    }

    std::string m_name;
    int m_scene;
    std::string m_error;
    std::vector<SceneObject*> m_made;
    std::vector<SceneObject*> m_tops;
    std::vector<PendingParam> m_params;
    std::vector<PendingElement> m_elements;
};

}  // namespace

bool AssetDocument::Build(std::string_view documentName, std::string_view xml, int scene,
                          std::vector<SceneObject*>& made, std::string& error) {
    pugi::xml_document doc;
    pugi::xml_parse_result result =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    // Needed before the result is checked, because a parse error is reported by line too.
    const LineIndex lines(xml);
    if (!result) {
        error = std::string(documentName) + " line " + std::to_string(lines.LineOf(result.offset)) + ": " +
                result.description();
        return false;
    }
    pugi::xml_node root = doc.document_element();
    DocumentNode tree;
    int badLine = 0;
    if (!ToNode(root, lines, 1, tree, badLine)) {
        error = std::string(documentName) + " line " + std::to_string(badLine) +
                ": elements nested deeper than " + std::to_string(kMaxNesting) + " levels";
        return false;
    }
    // Stays in scope to the end of the function, so the hold also covers ApplyParams and, after an
    // error, Discard.
    Runtime::HoldWake hold;
    Builder b(documentName, scene);
    bool ok = true;
    // The root is either a Scene, which takes no attributes and may hold many objects, or a single
    // Object. An Instance is accepted only inside one of these.
    if (tree.name == "Scene") {
        if (!tree.attributes.empty()) ok = b.Fail(tree.line, "unknown attribute " + tree.attributes[0].first);
        for (const DocumentNode& n : tree.children) {
            if (!ok) break;
            if (n.name == "Object")
                ok = b.Object(n, nullptr);
            else if (n.name == "Instance")
                ok = b.Instance(n, nullptr);
            else
                ok = b.Fail(n.line, "unknown element " + n.name);
        }
    } else if (tree.name == "Object") {
        ok = b.Object(tree, nullptr);
    } else {
        ok = b.Fail(tree.line, "unknown element " + tree.name);
    }
    if (ok) ok = b.ApplyParams();
    if (!ok) {
        error = b.m_error;
        b.Discard();
        return false;
    }
    // The caller's list is written only on success, as the error text is only on failure.
    made = std::move(b.m_made);
    return true;
}

SceneObject* AssetDocument::LoadTemplate(std::string_view path) {
    auto& cache = TemplateCache();
    if (auto it = cache.find(path); it != cache.end()) {
        // A hit counts only while the object lives; a dead entry is erased and the template is
        // loaded afresh.
        if (it->second) return it->second.Get();
        cache.erase(it);
    }
    auto text = Resources::LoadText(path);
    if (!text) return nullptr;
    std::vector<SceneObject*> made;
    std::string error;
    bool ok = false;
    // Raised before Build and lowered after either branch, so the count is back to its old value
    // on return. Sixteen nested builds may run and the seventeenth is refused; that null then
    // fails the Instance that asked for it, and so each template around it.
    ++s_templateDepth;
    // A template that (indirectly) includes itself would recurse forever.
    if (s_templateDepth <= 16)
        ok = Build(path, *text, kTemplateScene, made, error);
    else
        error = std::string(path) + ": templates nested too deeply";
    --s_templateDepth;
    // A failure is not cached, so the next request reads and builds the template again.
    if (!ok) {
        Log::Error("Template " + std::string(path) + " failed: " + error);
        return nullptr;
    }
    // A Scene without objects builds successfully but gives null here. Its empty cache entry is
    // erased at the next request, which tries again.
    SceneObject* root = made.empty() ? nullptr : made.front();
    // Extra top-level objects of a template document have no use; only the first is the template.
    cache[std::string(path)] = Ref<SceneObject>(root);
    return root;
}

// Afterwards the next LoadTemplate of a path reads its text again.
void AssetDocument::ResetTemplates() { TemplateCache().clear(); }

}  // namespace engine
