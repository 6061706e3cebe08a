# Animation clips and controllers: every JSON file under animations/ is copied to
# res/animations/ at the same path, where clips and controllers are looked up by path.
threematch_copy_folder(animations animations "*.json")
