#include "engine/sdl/WorldRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "support/TempOverlay.h"

// The world drawn into a plain surface through SDL's software renderer: no window needed.
namespace {

using engine::GameObject;
using engine::SpriteRenderer;

constexpr int kW = 200, kH = 100;  // 10 x 5 world units at 20 pixels each

// Flat squares and a bar of 100 art pixels a world unit; the ring has a see-through centre.
constexpr const char* kRed =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill="#ff0000"/></svg>)";
constexpr const char* kBar =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="50"><rect width="200" height="50" fill="#0000ff"/></svg>)";

class WorldRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        overlay.Write("Sprites/test/red.svg", kRed);
        overlay.Write("Sprites/test/bar.svg", kBar);
        engine::World::Reset();
        engine::Screen::width = kW;
        engine::Screen::height = kH;
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        world = std::make_unique<engine::sdl::WorldRenderer>(renderer);
        GameObject* cam = engine::World::Get().CreateObject("cam");
        cam->localPosition = {0, 0, -10};
        auto* c = cam->AddComponent<engine::Camera>();
        c->orthographicSize = 2.5f;
        c->backgroundColor = engine::Color::FromRgb(0x000000);
    }
    void TearDown() override {
        world.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        engine::World::Reset();
    }
    SpriteRenderer* Sprite(const char* name, engine::Vec3 at, float degrees = 0) {
        GameObject* o = engine::World::Get().CreateObject(name);
        o->localPosition = at;
        o->localRotation = degrees;
        return o->AddComponent<SpriteRenderer>(name);
    }
    // The pixel at world point (x, y), as 0xRRGGBB.
    uint32_t At(float x, float y) {
        world->Draw();
        SDL_RenderPresent(renderer);
        const int px = static_cast<int>(kW / 2 + x * 20), py = static_cast<int>(kH / 2 - y * 20);
        const auto* p = static_cast<const uint8_t*>(surface->pixels) + py * surface->pitch + px * 4;
        return (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    }

    cktest::TempOverlay overlay;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<engine::sdl::WorldRenderer> world;
};

TEST_F(WorldRendererTest, OpaqueArtStillFadesWhenTinted) {
    SpriteRenderer* s = Sprite("test/red", {0, 0, 0});
    EXPECT_EQ(At(0, 0), 0xff0000u);
    s->color = {1, 1, 1, 0.5f};  // half see-through over the black background
    const uint32_t faded = At(0, 0);
    EXPECT_GT(faded >> 16, 0x60u);
    EXPECT_LT(faded >> 16, 0xa0u);
}

TEST_F(WorldRendererTest, TurnedSpritesCoverTheirTurnedShape) {
    // A 2 x 0.5 bar turned a quarter: now tall and thin.
    Sprite("test/bar", {2, 0, 0}, 90);
    EXPECT_EQ(At(2, 0.8f), 0x0000ffu);
    EXPECT_EQ(At(2.8f, 0), 0x000000u);
    EXPECT_EQ(At(2, -0.8f), 0x0000ffu);
}

TEST_F(WorldRendererTest, NeighboursSharingATextureGoInOneCallInTheirOrder) {
    // Back to front by z: two red squares, then a bar across both, then a red square on top.
    Sprite("test/red", {-1, 0, 3});
    Sprite("test/red", {1, 0, 2});
    Sprite("test/bar", {0, 0, 1});
    Sprite("test/red", {0.5f, 0, 0});
    EXPECT_EQ(At(-1, 0.4f), 0xff0000u);  // above the bar: the first square
    EXPECT_EQ(At(-0.7f, 0), 0x0000ffu);  // the bar over the first square
    EXPECT_EQ(At(0.5f, 0), 0xff0000u);   // the last square over the bar
    EXPECT_EQ(world->LastFrame().sprites, 4);
    EXPECT_EQ(world->LastFrame().spriteBatches, 3);
}

}  // namespace
