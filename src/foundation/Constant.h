#pragma once
#include <string>
#include <string_view>

// Names every part of the game spells the same way: object tags, table paths, scene names, the
// template paths of everything made at run time, and the outside links.
class Constant {
public:
    struct Tag {
        static constexpr std::string_view Enemy = "enemy";
        static constexpr std::string_view Tower = "tower";
        static constexpr std::string_view Bullet = "bullet";
        static constexpr std::string_view TowerPoint = "tower_point";
    };

    // Table resources, without extension.
    struct FilePath {
        static constexpr std::string_view UpgradeParameter = "Parameters/upgrade_parameter";
        static constexpr std::string_view EnemyParameter = "Parameters/enemy";
        static constexpr std::string_view TowerParameter = "Parameters/tower";
        // The mission file of a 0-based mission index.
        static std::string Map(int mapId);

    private:
        static constexpr std::string_view map = "Parameters/map_";
    };

    struct SceneName {
        static constexpr std::string_view MainMenu = "MainMenu";
        static constexpr std::string_view WorldMap = "WorldMap";
        static constexpr std::string_view Gameplay = "Gameplay";
    };

    // Template resources; numbers in plain decimal.
    struct PrefabPath {
        static std::string Enemy(int id);
        static std::string Tower(int id, int level, int branch);
        static std::string Explosion(int id);
        static std::string Bullet(int id);
        static std::string Status(int id);
        static std::string Map(int id);
        static std::string Item(int id);
    };

    // Outside links. The page id, package id and publisher are settings in
    // assets/Settings/links.json, read on first use.
    class Link {
    public:
        static const std::string& FacebookId();
        // The same page's web address, for when the social network's app is not there.
        static const std::string& FacebookPage();
        static std::string Rate();      // the game's store page
        static std::string MoreGame();  // the publisher's other games
        // Reads the settings file again (tools and tests that change the assets folders).
        static void Reload();
    };
};
