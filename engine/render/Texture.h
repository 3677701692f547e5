#pragma once
// Textures as data: a name and a pixel size. Nothing is drawn in the headless build, so a render texture
// only records its size and whether it was created; its pixels cannot be read back.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture {
public:
    virtual ~Texture() = default;

    std::string m_name;
    int m_width = 0;
    int m_height = 0;

    // A texture document by path: <Texture2D width="256" height="128"/> or
    // <RenderTexture width="512" height="512" depth="24"/>. Loaded once and shared (a render texture too,
    // so that the camera that fills it and the widget that shows it hold the same object); the name is the
    // last segment of the path. nullptr when the path holds no document or one of another kind.
    static std::shared_ptr<Texture> Load(std::string_view path);
    // Every texture loaded so far, in loading order.
    static std::vector<std::shared_ptr<Texture>> Loaded();
    static void ResetCache();
};

class Texture2D : public Texture {
public:
    Texture2D() = default;
    Texture2D(std::string name, int width, int height);

    // nullptr when the document is missing or is not a 2D texture.
    static std::shared_ptr<Texture2D> Load(std::string_view path);
};

class RenderTexture : public Texture {
public:
    RenderTexture() = default;
    RenderTexture(int width, int height, int depth = 24);

    int m_depth = 24;
    // Pictures cameras have rendered into it (see Camera::RenderedFrames).
    int m_renderCount = 0;

    // Sizes below one pixel are refused; nothing is allocated in the headless build.
    bool Create();
    void Release() { m_created = false; }
    bool IsCreated() const { return m_created; }

    // nullptr when the document is missing or is not a render texture.
    static std::shared_ptr<RenderTexture> Load(std::string_view path);

private:
    bool m_created = false;
};

}  // namespace engine
