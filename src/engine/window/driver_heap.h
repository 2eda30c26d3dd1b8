#pragma once

namespace Engine
{

// Sets the allocator up for a graphics driver without a GPU, which takes and frees megabytes in every frame and keeps
// its textures on the heap. Call it before the driver is loaded.
void PrepareHeapForDriver();

} // namespace Engine
