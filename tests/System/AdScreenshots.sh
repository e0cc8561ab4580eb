#!/usr/bin/env bash
# Under Xvfb adverts in play go to <build>/artifacts/PlayAds.png: a Garden
# floor with the banner hanging, the advert's icon on its way to its rail and
# customers asking. Needs xvfb-run; skipped cleanly without it.
source "$(dirname "$0")/lib/common.sh"

run_screenshot_test "$(dirname "$game")/test_game" 'AdsInPlayTest.Screenshot'
[ -s "$(dirname "$(dirname "$game")")/artifacts/PlayAds.png" ] || fail "no PlayAds.png"
echo "ok"
