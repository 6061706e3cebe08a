# Sprite sources: every assets/atlases/ATLAS/NAME.svg (and the atlas's JSON settings) is copied
# to res/atlases/ATLAS/; the game rasterises them at start at the window's scale.
threematch_copy_folder(atlases atlases "*.svg" "*.json")
