/*
 * Shows or hides itself by the ads manager's answer and passes clicks on to it; without a manager
 * it hides.
 */
#include "screens/VideoButton.h"

#include "ads/ManagerAdsInGame.h"
#include "engine/GameObject.h"

void VideoButton::Start() {
    Check();
}

void VideoButton::Check() {
    ManagerAdsInGame* ads = ManagerAdsInGame::controls.Get();
    go().SetActive(ads && ads->IsHaveVideoAds());
}

void VideoButton::OnClick() {
    if (ManagerAdsInGame* ads = ManagerAdsInGame::controls.Get()) ads->ShowVideoAds();
}
