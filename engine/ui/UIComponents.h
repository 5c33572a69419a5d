#pragma once
// Puts the engine's UI components into a registry (the shared one does it
// on first use).
namespace eng {
class ComponentRegistry;
void RegisterUIComponents(ComponentRegistry& registry);
}  // namespace eng
