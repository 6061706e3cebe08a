#pragma once

#include "engine/io/EnumNames.h"

// The kind of a window; a value's name is also its template's name under "ui/".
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
