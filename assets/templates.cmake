# Templates: every JSON file under templates/ is copied to res/templates/ at the same path.
threematch_copy_folder(templates templates "*.json")
