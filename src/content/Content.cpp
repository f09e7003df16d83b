#include "content/Content.h"

#include "content/AdsBuilder.h"
#include "content/CurtainBuilder.h"
#include "content/DemoScene.h"
#include "content/GameplayScene.h"
#include "content/InterfaceSounds.h"
#include "content/MainMenuScene.h"
#include "content/SaveNoticeBuilder.h"
#include "content/SceneSounds.h"
#include "content/UnitParameterWiring.h"
#include "content/UnitTemplates.h"
#include "content/UpgradeScreenBuilder.h"
#include "content/WorldMapScene.h"
#include "data/GameData.h"
#include "data/UnitParameterManager.h"
#include "engine/World.h"
#include "foundation/MessagingSystem.h"
#include "progress/UserDataManager.h"

namespace content {

void RegisterAll() {
    // Templates are kept for the whole run; scenes belong to the world, which tests reset.
    static bool templatesDone = false;
    if (!templatesDone) {
        templatesDone = true;
        RegisterUnitTemplates();
    }
    RegisterDemoScene();
    RegisterGameplayScene();
    RegisterMainMenuScene();
    RegisterWorldMapScene();
}

void Boot() {
    // The objects that live for the whole run: tables read and the player record read (or made)
    // before the first scene, whichever scene that is.
    // Listening before anything announces the stored switches, so the mixer follows them from the
    // first frame.
    MakeAudioController();
    Data::UnitParameterManager* params = Data::UnitParameterManager::Instance();
    ConfigureUnitParameterManager(*params);
    engine::World::Get().DontDestroyOnLoad(params->gameObject());
    Data::UserDataManager* user = Data::UserDataManager::Instance();
    engine::World::Get().DontDestroyOnLoad(user->gameObject());
    // The record is read here as well as by the main menu, so no scene can store a fresh record
    // over the player's saved one.
    user->ReadUserData();
    user->ReadConfigData();
    // After the tables and the record: the upgrade table, then the bought levels on the templates.
    MakeUpgradeReaders();
    MessagingSystem* bus = MessagingSystem::Instance();
    engine::World::Get().DontDestroyOnLoad(bus->gameObject());
    // These keep themselves across scene loads.
    MakeCurtain();
    MakeUISoundManager();
    MakeAdsManagers();
    MakeSaveFailedNotice();
}

std::string FirstScene() {
    return "MainMenu";
}

void PrepareMission(int mapId) {
    Data::GameData& g = Data::GameData::Instance();
    g.MapId = mapId;
    g.CurrentWave = -1;
}

}  // namespace content
