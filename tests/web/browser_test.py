#!/usr/bin/env python3
"""The page in headless Chromium at phone size, played by touch: consent tapped, the worker
walked onto the first hex for sale and held there until it is bought, then a reload that must
keep the purchase and the coins, and one more with the server gone, from the page's cache. Screenshots of each step and the page's figures go to --out."""
import argparse
import gzip
import json
import math
import os
import statistics
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from serve_web import make_server  # noqa: E402

from cdp import Browser  # noqa: E402

WIDTH, HEIGHT, SCALE = 720, 1280, 2
FIRST_FRAME_MARK = "hexisle-first-island-frame"
STICK_PIXELS = 90  # how far the finger leans from where it went down


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, probe, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = probe()
        if value:
            return value
        time.sleep(0.2)
    raise Failure(f"timed out waiting for {what}")


class Game:
    def __init__(self, page, out):
        self.page = page
        self.out = out
        self.shots = 0

    def control(self, request):
        answer = self.page.evaluate(
            f"window.hexisleControl ? window.hexisleControl({json.dumps(json.dumps(request))}) : null")
        return json.loads(answer) if answer else None

    def state(self):
        answer = self.control({"cmd": "state"})
        return answer if answer and answer.get("ok") else None

    def shot(self, name):
        self.shots += 1
        self.page.screenshot(os.path.join(self.out, f"{self.shots:02d}-{name}.png"))

    def load(self, url):
        self.page.send("Page.navigate", url=url)
        return self.wait_for_island()

    def wait_for_island(self):
        wait_for("the control function", lambda: self.page.evaluate(
            "typeof window.hexisleControl === 'function'"), 120)
        wait_for("the island's hexes", lambda: (s := self.state()) and s["hexes"] and s, 120)
        return wait_for("the first island frame", lambda: self.page.evaluate(
            f"performance.getEntriesByName('{FIRST_FRAME_MARK}').length > 0"), 60)

    def worker(self):
        return self.state()["worker"]["position"]


def hex_state(state, hex_id):
    return next((h["state"] for h in state["hexes"] if h["id"] == hex_id), None)


def ground(point):
    return (point[0], point[2])


def tap(page, x, y):
    page.touch("touchStart", [(x, y)])
    time.sleep(0.15)
    page.touch("touchEnd", [])


def lean(page, start, offset, seconds):
    page.touch("touchMove", [(start[0] + offset[0], start[1] + offset[1])])
    time.sleep(seconds)


def calibrate(game, start):
    """The worker's ground motion per screen pixel of lean, for a lean right and one down."""
    page = game.page
    columns = []
    for offset in ((STICK_PIXELS, 0), (0, STICK_PIXELS)):
        before = ground(game.worker())
        page.touch("touchStart", [start])
        lean(page, start, (offset[0] / 3, offset[1] / 3), 0.1)
        lean(page, start, offset, 0.8)
        page.touch("touchEnd", [])
        after = ground(game.worker())
        columns.append(((after[0] - before[0]) / STICK_PIXELS, (after[1] - before[1]) / STICK_PIXELS))
        time.sleep(0.3)
    (a, c), (b, d) = columns
    determinant = a * d - b * c
    check(abs(determinant) > 1e-9, f"the worker did not follow the stick: {columns}")
    return (a, b, c, d), determinant


def walk_to(game, target, start, seconds=60):
    """Steers with one finger held down until the worker stands on `target` (ground x, z)."""
    (a, b, c, d), determinant = calibrate(game, start)
    page = game.page
    page.touch("touchStart", [start])
    deadline = time.monotonic() + seconds
    try:
        while time.monotonic() < deadline:
            here = ground(game.worker())
            dx, dz = target[0] - here[0], target[1] - here[1]
            distance = math.hypot(dx, dz)
            if distance < 0.25:
                return distance
            # Screen lean that moves the worker along (dx, dz): the inverse of the calibration.
            sx = (d * dx - b * dz) / determinant
            sy = (-c * dx + a * dz) / determinant
            length = math.hypot(sx, sy) or 1.0
            reach = STICK_PIXELS * min(1.0, 0.3 + distance)
            lean(page, start, (sx / length * reach, sy / length * reach), 0.1)
    finally:
        page.touch("touchEnd", [])
    raise Failure(f"the worker did not reach {target}")


def figures(page_dir, game):
    sizes = {}
    for name in ("hexisle.wasm", "hexisle.js", "hexisle.data"):
        with open(os.path.join(page_dir, name), "rb") as file:
            raw = file.read()
        sizes[name] = {"bytes": len(raw), "gzip9": len(gzip.compress(raw, 9))}
    first_frame = game.page.evaluate(
        f"performance.getEntriesByName('{FIRST_FRAME_MARK}')[0].startTime")
    intervals = game.page.evaluate("""new Promise((done) => {
        const times = [];
        const step = (now) => { times.push(now); if (times.length < 181) requestAnimationFrame(step);
          else done(times.slice(1).map((t, i) => t - times[i])); };
        requestAnimationFrame(step); })""")
    return {"download": sizes, "first_island_frame_ms": round(first_frame),
            "median_frame_ms": round(statistics.median(intervals), 2),
            "viewport": f"{WIDTH}x{HEIGHT}@{SCALE}"}


def set_hidden(page, hidden):
    """Tells the page it is hidden or shown, as a switch to another tab would."""
    flag = "true" if hidden else "false"
    page.evaluate(f"Object.defineProperty(document, 'hidden', {{value: {flag}, configurable: true}});"
                  "document.dispatchEvent(new Event('visibilitychange')); true")


def own_globals(browser_page):
    """Names the page adds to window beyond a blank page's."""
    return browser_page.evaluate("""(async () => {
        const frame = document.createElement('iframe');
        document.body.appendChild(frame);
        const blank = new Set(Object.getOwnPropertyNames(frame.contentWindow));
        frame.remove();
        return Object.getOwnPropertyNames(window).filter((name) => !blank.has(name));
    })()""")


def run(page_dir, out):
    os.makedirs(out, exist_ok=True)
    server = make_server(page_dir, 0)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    with Browser() as browser:
        page = browser.page()
        page.send("Page.enable")
        page.send("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT,
                  deviceScaleFactor=SCALE, mobile=True)
        page.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        game = Game(page, out)

        print("load the page", flush=True)
        game.load(url)
        state = wait_for("the consent window", lambda: (s := game.state()) and
                         s["consent"]["open"] and s["consent"]["at"] and s, 60)
        game.shot("consent")
        extra = own_globals(page)
        check(extra == ["hexisleControl"], f"the page exposes {extra}, not the control alone")

        print("tap the consent button", flush=True)
        fx, fy = state["consent"]["at"]
        tap(page, fx * WIDTH, fy * HEIGHT)
        wait_for("the consent window to close", lambda: not game.state()["consent"]["open"], 10)
        game.shot("consent-accepted")

        state = game.state()
        for_sale = [hex for hex in state["hexes"] if hex["state"] == "ToBuy"]
        check(for_sale, "no hex for sale")
        guided = state["guide"] and state["guide"]["hex"]
        target = next((hex for hex in for_sale if hex["id"] == guided), for_sale[0])
        coins = state["coins"]
        check(coins >= target["price"], f"{coins} coins do not pay hex {target['id']}")
        print(f"walk to hex {target['id']} (price {target['price']}, coins {coins})", flush=True)
        walk_to(game, ground(target["position"]), (WIDTH / 2, HEIGHT * 0.7))
        game.shot("on-the-hex")
        # Held on the hex: the coins just before and just after it turns bought (the island
        # earns meanwhile, so only that step tells the price).
        held = time.monotonic()
        before, bought = coins, None
        while time.monotonic() - held < 20:
            sample = game.state()
            if hex_state(sample, target["id"]) != "ToBuy":
                bought = sample
                break
            before = sample["coins"]
            time.sleep(0.1)
        check(bought, f"hex {target['id']} was not bought while the worker stood on it")
        time.sleep(max(0.0, 3 - (time.monotonic() - held)))
        game.shot("bought")
        check(before - bought["coins"] == target["price"],
              f"coins went from {before} to {bought['coins']}, not down by {target['price']}")
        bought = game.state()
        time.sleep(1.5)  # the page stores at least once a second

        print("reload", flush=True)
        page.send("Page.reload")
        game.wait_for_island()
        reloaded = wait_for("the restored hexes", lambda: (s := game.state()) and
                            hex_state(s, target["id"]) not in (None, "ToBuy") and s, 30)
        check(not reloaded["consent"]["open"], "the consent window asks again after the reload")
        time.sleep(5)  # the game's own loading screen goes after 5 s
        game.shot("reloaded")
        check(reloaded["coins"] == bought["coins"],
              f"{reloaded['coins']} coins after the reload, {bought['coins']} before")

        print("hide the page for 2 s", flush=True)
        before = game.state()["time"]
        set_hidden(page, True)
        time.sleep(2)
        set_hidden(page, False)
        time.sleep(0.3)
        rested = game.state()["time"] - before
        check(rested < 1.0, f"the game played {rested:.2f} s of its 2.3 s hidden and back")

        result = figures(page_dir, game)

        print("reload without a network", flush=True)
        server.shutdown()
        server.server_close()
        page.send("Page.reload")
        game.wait_for_island()
        offline = game.state()
        check(hex_state(offline, target["id"]) not in (None, "ToBuy"),
              "the page's cache served a game without the purchase")
        time.sleep(5)  # past the game's own loading screen
        game.shot("offline")

        print("turn the phone", flush=True)
        page.send("Emulation.setDeviceMetricsOverride", width=HEIGHT, height=WIDTH,
                  deviceScaleFactor=SCALE, mobile=True)
        time.sleep(1)
        check(page.evaluate("document.getElementById('canvas').width") > WIDTH,
              "the drawing buffer did not follow the landscape canvas")
        game.shot("landscape")
    with open(os.path.join(out, "figures.json"), "w") as file:
        json.dump(result, file, indent=2)
    print(json.dumps(result, indent=2))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--page", default="build/web")
    parser.add_argument("--out", default="build/web-test")
    options = parser.parse_args()
    try:
        run(options.page, options.out)
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    print("web test passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
