#pragma once

// The player reads these two through the effect's registration.
#define IDS_EFFECT_NAME 100
#define IDS_EFFECT_DESCRIPTION 101

#define IDS_TITLE 64605
#define IDS_TITLE_JAPANESE 64606
#define IDS_EDITOR_LIBRARY 64607

// The addresses on the editor's About page.
#define IDS_HOME_PAGE 200
#define IDS_SUPPORT_FORUM 201
