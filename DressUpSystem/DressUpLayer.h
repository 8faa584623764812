// The level of a dress-up record: a category button, an item button or a worn piece.
#pragma once

enum class DressUpLayer { Class1 = 0, Class2 = 1, Entity = 2 };
