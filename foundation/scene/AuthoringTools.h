// Tools of the scene editor that have no part in the game: finding assets of the project and
// editing textures while scenes are built. They keep no state and offer no operation here.
#pragma once

class FindProject {};

class TextureEditor {};
