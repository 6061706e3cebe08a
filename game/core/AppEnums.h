#pragma once

#include "engine/io/EnumNames.h"

// Window kinds; a value's name is also its template's name ("ui/" + name).
ENGINE_NAMED_ENUM(WindowIds, int,
    none = 0,
    ad_free_window = 1,
    agreement_window = 2,
    ad_reward_window = 3,
    daily_reward_window = 4,
    game_center_window = 5,
    game_continue_window = 6,
    game_info_window = 7,
    game_over_window = 8,
    game_quit_window = 9,
    game_result_window = 10,
    item_buy_window = 11,
    language_window = 12,
    mission_window = 13,
    notice_window = 14,
    big_notice_window = 15,
    one_button_window = 16,
    option_window = 17,
    pause_window = 18,
    privacy_policy_window = 19,
    rate_window = 20,
    shar_window = 21,
    shop_window = 22,
    special_gift_window = 23,
    terms_of_service_window = 24,
    two_button_window = 25,
    reserves_coin_window = 26,
    end = 27)

// Store products; the numbers are not contiguous.
ENGINE_NAMED_ENUM(ProductKind, int,
    gold_1 = 1,
    gold_2 = 2,
    gold_3 = 3,
    gold_4 = 4,
    gold_5 = 5,
    gold_6 = 6,
    pack_1 = 7,
    pack_2 = 8,
    pack_3 = 9,
    free_ads = 100,
    coin_box = 200)

// Achievement families; GameManager names it GameManager::Achivenment.
ENGINE_NAMED_ENUM(Achivenment, int,
    StageClear = 0,
    StartCollector = 1,
    Combo = 2,
    Score = 3)

// Pending cloud saved-game operation; GPGS_Manager names it GPGS_Manager::SaveGameType.
ENGINE_NAMED_ENUM(SaveGameType, int,
    None = 0,
    Save = 1,
    Load = 2)

// Text languages in the text table's column order; TableDataManager names it
// TableDataManager::Language.
ENGINE_NAMED_ENUM(Language, int,
    KO = 0,
    EN = 1,
    JA = 2,
    ZH_TW = 3,
    ZH_CN = 4,
    HI = 5,
    AR = 6,
    RU = 7,
    DE = 8,
    PL = 9,
    FR = 10,
    IT = 11,
    ES = 12,
    PT = 13,
    TR = 14,
    TH = 15,
    VI = 16,
    ID = 17,
    MS = 18,
    UK = 19,
    RO = 20)
