#pragma once
// Puts the engine's drawing and sound components (Camera, WorldText,
// ParticleSystem, Animation, AudioSource) into a registry, so templates can
// carry them with their fields.
namespace eng {
class ComponentRegistry;
void RegisterRenderComponents(ComponentRegistry& registry);
}  // namespace eng
