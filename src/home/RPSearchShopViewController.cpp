/*
 * Registers the search page as the screen opened for a `SearchShopScene`.
 */
#include "home/RPSearchShopViewController.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/SearchShopScene.h"

void RPSearchShopViewController::registerScene()
{
    SceneOpener::registerScreen<SearchShopScene, RPSearchShopViewController>();
}
