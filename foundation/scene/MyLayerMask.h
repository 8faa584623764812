// The physics layer mask of one layer named in scene data.
#pragma once

#include <string>

class MyLayerMask {
public:
    // The mask holding only that layer; 0 (with a warning) for a name that names no layer.
    static int Get(const std::string& layerName);
};
