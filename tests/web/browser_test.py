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
STICK_PIXELS = 90  # the farthest lean from where the finger went down, inside the 100 px ring
SHORTEST_LEAN = 20  # a lean clear of the stick's dead zone
CALIBRATION_LEAN = 30
# Pulses last at least so many of the page's frames and milliseconds: the frames bound a
# pulse's walk on a loaded machine, whose frames are long, the milliseconds on a fast one.
CALIBRATION_PULSE = (2, 300)
WALK_PULSE = (1, 100)
PULSE_AIM = 0.5  # the share of the way a pulse aims at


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
        self.finger = None  # where the steering finger went down, while it is held
        self.watch = None  # called with every state read, in order

    def control(self, request):
        answer = self.page.evaluate(
            f"window.hexisleControl ? window.hexisleControl({json.dumps(json.dumps(request))}) : null")
        return json.loads(answer) if answer else None

    def state(self):
        answer = self.control({"cmd": "state"})
        return self.seen(answer) if answer and answer.get("ok") else None

    def seen(self, state):
        if self.watch:
            self.watch(state)
        return state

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

    def press(self, point):
        self.page.touch("touchStart", [point])
        self.finger = point

    def release(self):
        self.page.touch("touchEnd", [])
        self.finger = None

    def refuse_offer(self, offer):
        """Taps an offer's plain button, as a player would: offers come every 30 s of game time
        and stop the clock, which a slow machine's walk can reach. The steering finger lifts for
        the tap and goes down again where it was."""
        at = offer.get("at", {}).get("plain")
        check(at, f"an offer holds the clock without a plain button to tap: {offer}")
        print(f"  refuse the {offer['kind']} offer at {self.state()['time']:.1f} s of game time",
              flush=True)
        held = self.finger
        if held:
            self.release()
        tap(self.page, at[0] * WIDTH, at[1] * HEIGHT)
        wait_for("the offer to close", lambda: not self.state()["offer"], 30)
        if held:
            self.press(held)


def hex_state(state, hex_id):
    return next((h["state"] for h in state["hexes"] if h["id"] == hex_id), None)


def ground(point):
    return (point[0], point[2])


def tap(page, x, y):
    page.touch("touchStart", [(x, y)])
    time.sleep(0.15)
    page.touch("touchEnd", [])


def play_for(game, seconds, what="the game"):
    """Waits until the game's clock has run `seconds`: a loaded machine's slow frames stretch
    wall time, and frames past the clock's cap stretch it further. A clock that stands fails."""
    began = game.state()["time"]
    deadline = time.monotonic() + 30 + 20 * seconds
    while (played := (state := game.state())["time"] - began) < seconds:
        if state["offer"] and state["timeScale"] == 0:
            game.refuse_offer(state["offer"])
        check(time.monotonic() < deadline, f"{what}: the game's clock stood still at {played:.2f} s")
        time.sleep(0.02)
    return played


def pulse(game, start, offset, frames, milliseconds):
    """Leans the held finger by `offset` for at least `frames` of the page's frames and
    `milliseconds`, then back to the middle, so the worker stands while its position is read.
    Counted in the page, as a state query between the two touches lasts a frame or more
    itself on a loaded machine. Gives the state of each frame leaned, for what a frame's
    change shows alone (a purchase beside the island's earnings)."""
    page = game.page
    page.touch("touchMove", [(start[0] + offset[0], start[1] + offset[1])])
    try:
        answers = page.evaluate(f"""new Promise((done) => {{
            const until = performance.now() + {milliseconds};
            const states = [];
            let left = {frames};
            const step = () => {{
                states.push(window.hexisleControl('{{"cmd":"state"}}'));
                (--left > 0 || performance.now() < until) ? requestAnimationFrame(step)
                                                           : done(states); }};
            requestAnimationFrame(step); }})""")
    finally:
        page.touch("touchMove", [start])
    return [game.seen(json.loads(answer)) for answer in answers]


def calibrate(game, start):
    """The worker's ground motion per screen pixel of one calibration pulse, from a lean right
    and one down, each walked back so the worker stays where it started."""
    columns = []
    game.press(start)
    try:
        for offset in ((CALIBRATION_LEAN, 0), (0, CALIBRATION_LEAN)):
            before = ground(game.worker())
            pulse(game, start, offset, *CALIBRATION_PULSE)
            after = ground(game.worker())
            moved = (after[0] - before[0], after[1] - before[1])
            check(math.hypot(*moved) > 0.05,
                  f"the worker did not follow the stick: it moved {moved} leaning {offset}")
            columns.append(tuple(m / CALIBRATION_LEAN for m in moved))
            pulse(game, start, (-offset[0], -offset[1]), *CALIBRATION_PULSE)
    finally:
        game.release()
    (a, c), (b, d) = columns
    determinant = a * d - b * c
    check(abs(determinant) > 1e-9, f"the stick's two leans move the worker alike: {columns}")
    return (a, b, c, d), determinant


def purchase_tolerance(state):
    """How near the hex's centre counts as standing on it: half the inradius of its purchase
    area, a hexagon 0.9 of the cell; the cell size comes from the nearest pair of hexes."""
    points = [ground(hex["position"]) for hex in state["hexes"]]
    spacing = min(math.dist(p, q) for i, p in enumerate(points) for q in points[i + 1:])
    cell = spacing / math.sqrt(3)
    return 0.5 * (0.9 * cell * math.sqrt(3) / 2)


def walk_to(game, target, start, tolerance, done=lambda: False, pulses=200):
    """Steers the held finger in short pulses until the worker stands within `tolerance` of
    `target` (ground x, z), or until `done()`. Each pulse aims at part of
    the way, with a gain learnt from what the pulses before it walked: slow frames make a pulse
    walk farther, and a pulse that overshoots sends the worker circling."""
    (a, b, c, d), determinant = calibrate(game, start)
    gain = WALK_PULSE[1] / CALIBRATION_PULSE[1]  # of a walking pulse to a calibration one
    game.press(start)
    try:
        sample = game.state()
        if done():
            return None
        here = ground(sample["worker"]["position"])
        for count in range(pulses):
            dx, dz = target[0] - here[0], target[1] - here[1]
            distance = math.hypot(dx, dz)
            if distance < tolerance:
                print(f"  {distance:.2f} m from its centre after {count} pulses", flush=True)
                return distance
            # The lean that would walk the share of the way: the calibration inverted.
            sx = (d * dx - b * dz) / determinant * PULSE_AIM / gain
            sy = (-c * dx + a * dz) / determinant * PULSE_AIM / gain
            length = math.hypot(sx, sy) or 1.0
            reach = min(STICK_PIXELS, max(SHORTEST_LEAN, length))
            lean = (sx / length * reach, sy / length * reach)
            pulse(game, start, lean, *WALK_PULSE)
            sample = game.state()
            if sample["offer"] and sample["timeScale"] == 0:
                game.refuse_offer(sample["offer"])
                sample = game.state()
            if done():
                print(f"  done on the way, after {count + 1} pulses", flush=True)
                return None
            there = ground(sample["worker"]["position"])
            moved = (there[0] - here[0], there[1] - here[1])
            expected = (gain * (a * lean[0] + b * lean[1]), gain * (c * lean[0] + d * lean[1]))
            walked = (moved[0] * expected[0] + moved[1] * expected[1]) / math.hypot(*expected) ** 2
            gain *= math.sqrt(min(4.0, max(0.05, walked)))
            here = there
    finally:
        game.release()
    raise Failure(f"the worker did not reach {target} in {pulses} pulses: it stands at {here}, "
                  f"{distance:.2f} m away")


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
        # The coins just before and just after the hex turns bought (the island earns
        # meanwhile, so only that step tells the price). With slow frames the worker can stand
        # in the purchase area long enough on its way to the centre.
        before, bought = coins, None

        def watch(sample):
            nonlocal before, bought
            if bought:
                pass
            elif hex_state(sample, target["id"]) != "ToBuy":
                bought = sample
            else:
                before = sample["coins"]

        game.watch = watch
        walk_to(game, ground(target["position"]), (WIDTH / 2, HEIGHT * 0.7),
                purchase_tolerance(state), lambda: bought is not None)
        game.shot("on-the-hex")
        # Held on the hex, counted in game time, which the purchase runs on.
        held = game.state()["time"]
        deadline = time.monotonic() + 300
        while not bought and (sample := game.state())["time"] - held < 20:
            check(time.monotonic() < deadline, "the game's clock stood still on the hex")
            if not bought and sample["offer"] and sample["timeScale"] == 0:
                game.refuse_offer(sample["offer"])
            time.sleep(0.05)
        check(bought, f"hex {target['id']} was not bought while the worker stood on it")
        game.watch = None
        play_for(game, max(0.0, 3 - (bought["time"] - held)), "holding on the hex")
        game.shot("bought")
        check(before - bought["coins"] == target["price"],
              f"coins went from {before} to {bought['coins']}, not down by {target['price']}")
        time.sleep(1.5)  # the page stores at least once a second
        bought = game.state()  # read last, as the island earns until the reload

        print("reload", flush=True)
        page.send("Page.reload")
        game.wait_for_island()
        reloaded = wait_for("the restored hexes", lambda: (s := game.state()) and
                            hex_state(s, target["id"]) not in (None, "ToBuy") and s, 30)
        check(not reloaded["consent"]["open"], "the consent window asks again after the reload")
        play_for(game, 5, "the loading screen")  # the game's own goes after 5 s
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
        play_for(game, 5, "the loading screen")
        game.shot("offline")

        print("turn the phone", flush=True)
        page.send("Emulation.setDeviceMetricsOverride", width=HEIGHT, height=WIDTH,
                  deviceScaleFactor=SCALE, mobile=True)
        try:
            wait_for("the landscape drawing buffer",
                     lambda: page.evaluate("document.getElementById('canvas').width") > WIDTH, 30)
        except Failure:
            raise Failure("the drawing buffer did not follow the landscape canvas")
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
