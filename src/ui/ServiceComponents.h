#pragma once
// Registers the services' component types with the prefab registry, so
// templates can name them ("UIMgr", "UI_ConfirmDialog", "ToastMgr", ...).
// The boot runs it once before the first template is built; calling it again
// is harmless.
void RegisterServiceComponents();
