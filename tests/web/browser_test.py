#!/usr/bin/env python3
"""The page played in a real browser: Debian's Chromium, headless, drawing WebGL with
SwiftShader, driven through the DevTools protocol by Selenium and ChromeDriver.

    browser_test.py --site build-web/site --desktop build-test/desktop/tumblekin \
                    --assets build-test/assets [--out DIR] [unittest options]
    browser_test.py --figures ...     prints the load time, the download sizes and the page's
                                      sprite bench instead of testing

Skipped (exit code 77, one line saying why) when Chromium, ChromeDriver or Selenium is missing,
or the page has not been built. Every test fails on an error in the page's console.
"""

import argparse
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

SKIPPED = 77
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'web'))

import serve  # noqa: E402  (web/serve.py: the server `make serve` runs)

CANVAS = (1024, 768)  # the game's design canvas; the viewport is made this size too

ARGS = None  # the command line, once parsed


def chromium_path():
    return os.environ.get('TUMBLEKIN_CHROMIUM') or shutil.which('chromium') or \
        shutil.which('chromium-browser')


def missing_tools():
    """What keeps the browser test from running, or None."""
    if not chromium_path():
        return 'Chromium is not installed (no chromium on PATH; the Makefile installs it)'
    if not shutil.which('chromedriver'):
        return 'ChromeDriver is not installed (package chromium-driver)'
    try:
        import selenium  # noqa: F401
        import PIL  # noqa: F401
    except ImportError as error:
        return f'{error.name} is missing for {sys.executable} (python3-selenium, python3-pil)'
    if not os.path.isfile(os.path.join(ARGS.site, 'tumblekin.wasm')):
        return f'the page is not built in {ARGS.site} (make web)'
    return None


class Server:
    """The page's own server, on a free port of 127.0.0.1, for one test run."""

    def __init__(self, directory):
        self.httpd = serve.make_server(directory, 0, quiet=True)
        self.url = 'http://127.0.0.1:%d/' % self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def start_browser(extra_args=(), density=1):
    from selenium import webdriver
    from selenium.webdriver.chrome.options import Options
    from selenium.webdriver.chrome.service import Service

    options = Options()
    options.binary_location = chromium_path()
    profile = tempfile.mkdtemp(prefix='tumblekin-chromium-')
    for arg in ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                '--window-size=1024,900', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--disable-quic',
                '--user-data-dir=' + profile, *extra_args]:
        options.add_argument(arg)
    # Chromium refuses to start as root with its sandbox; the sandbox stays for everyone else.
    if hasattr(os, 'geteuid') and os.geteuid() == 0:
        options.add_argument('--no-sandbox')
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    driver = webdriver.Chrome(service=Service(shutil.which('chromedriver')), options=options)
    driver.profile_dir = profile
    driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
        'width': CANVAS[0], 'height': CANVAS[1], 'deviceScaleFactor': density, 'mobile': False})
    return driver


def stop_browser(driver):
    driver.quit()
    shutil.rmtree(driver.profile_dir, ignore_errors=True)


def wait_for(condition, timeout=10.0, what='the condition'):
    """Polls `condition` until it gives something true, which it returns."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f'timed out after {timeout} s waiting for {what}')
        time.sleep(0.05)


class Page:
    """The page in the browser, played as a child plays it: taps and drags at points of the
    game's 1024 x 768 canvas (origin bottom left), which land on the canvas wherever it is."""

    def __init__(self, driver, url):
        self.driver = driver
        self.url = url
        self.console = []

    def open(self, query=''):
        self.driver.get(self.url + 'index.html' + query)
        wait_for(lambda: self.js('return window.tumblekin && tumblekin.firstFrameMs'), 30,
                 'the first frame')

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def report(self, question):
        return self.js('return tumblekin.report(arguments[0])', question)

    def state(self):
        return self.report('state')

    def scene(self):
        return self.state()['scene']

    def wait_for_scene(self, name, timeout=10.0):
        wait_for(lambda: self.scene() == name, timeout, f'the scene {name} (now {self.scene()})')

    def shown(self, image):
        """The nodes showing a picture and shown, from the page's node tree."""
        return [n for n in self.report('tree\n' + image) if n['shown']]

    def where(self, image):
        nodes = wait_for(lambda: self.shown(image), 10, f'{image} on the screen')
        return nodes[0]['wx'], nodes[0]['wy']

    def client_point(self, x, y):
        rect = self.js('var r = document.getElementById("canvas").getBoundingClientRect();'
                       'return [r.left, r.top, r.width, r.height];')
        return (rect[0] + x / CANVAS[0] * rect[2], rect[1] + (1 - y / CANVAS[1]) * rect[3])

    def mouse(self, kind, x, y, buttons=1):
        cx, cy = self.client_point(x, y)
        event = {'type': kind, 'x': cx, 'y': cy, 'button': 'left', 'buttons': buttons,
                 'clickCount': 1}
        if kind == 'mouseMoved':
            event['button'] = 'left' if buttons else 'none'
        self.driver.execute_cdp_cmd('Input.dispatchMouseEvent', event)

    def tap(self, x, y):
        self.mouse('mousePressed', x, y)
        self.mouse('mouseReleased', x, y, buttons=0)

    def tap_image(self, image):
        self.tap(*self.where(image))

    def tap_into(self, x, y, scene, settle=2.0):
        """Taps a button that opens `scene`, waits for it and lets its panels drop in."""
        self.tap(x, y)
        self.wait_for_scene(scene)
        time.sleep(settle)

    def open_the_title_settings(self):
        self.tap_into(538, 203, 'HelloWorld')
        self.tap_image('menu_setting.png')
        time.sleep(1.2)  # the column of buttons slides out

    def drag(self, points, step_seconds=0.05):
        self.mouse('mousePressed', *points[0])
        for point in points[1:]:
            time.sleep(step_seconds)
            self.mouse('mouseMoved', *point)
        time.sleep(step_seconds)
        self.mouse('mouseReleased', *points[-1], buttons=0)

    def fingers(self, kind, points):
        """A touch event: touchStart and touchMove with every finger {id: (x, y)} on the glass,
        touchEnd with the fingers lifted (none: all)."""
        touch_points = []
        for finger, (x, y) in points.items():
            cx, cy = self.client_point(x, y)
            touch_points.append({'x': cx, 'y': cy, 'id': finger})
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent',
                                    {'type': kind, 'touchPoints': touch_points})

    def key(self, key, code):
        for kind in ('keyDown', 'keyUp'):
            self.driver.execute_cdp_cmd('Input.dispatchKeyEvent', {
                'type': kind, 'key': key, 'code': code, 'windowsVirtualKeyCode': 27})

    def fetched_packages(self):
        """The asset packages the page downloaded, by name."""
        return sorted(set(self.js('return performance.getEntriesByType("resource").map('
                                  'function(e) { return e.name.split("/").pop(); })'
                                  '.filter(function(n) { return n.endsWith(".data"); });')))

    def canvas_png(self):
        return self.driver.find_element('id', 'canvas').screenshot_as_png

    def screenshot(self, name):
        path = os.path.join(ARGS.out, name)
        with open(path, 'wb') as f:
            f.write(self.canvas_png())
        return path

    def take_console(self):
        self.console += self.driver.get_log('browser')
        return self.console

    def errors(self):
        return [e['message'] for e in self.take_console() if e['level'] == 'SEVERE']

    def console_text(self):
        return '\n'.join(e['message'] for e in self.take_console())


def desktop_screenshot(script_lines, name, scale=1):
    """The desktop program's own picture of a moment, drawn by the same GLES2 renderer headless
    (EGL, no display), with the pictures at `scale` on a surface of that many pixels a point.
    It goes beside the page's screenshots, in a folder for the scale."""
    folder = os.path.join(ARGS.out, f'desktop-{scale}x')
    os.makedirs(folder, exist_ok=True)
    script = os.path.join(folder, name[:-4] + '.tks')
    with open(script, 'w') as f:
        f.write('\n'.join(script_lines + [f'screenshot {name}']) + '\n')
    env = dict(os.environ, SDL_VIDEODRIVER='dummy', SDL_AUDIODRIVER='dummy')
    subprocess.run([ARGS.desktop, '--headless', '--renderer', 'gles2', '--scale', str(scale),
                    '--assets', ARGS.assets, '--script', script, '--out', folder], check=True,
                   env=env, stdout=subprocess.DEVNULL)
    return os.path.join(folder, name)


def pack_sounds():
    """Every sound row of the asset manifest, with the number of samples its file says it holds
    once the encoder's delay and padding are cut off (the MP3 tag of its first frame)."""
    sounds = []
    with open(os.path.join(HERE, '..', '..', 'assets', 'manifest.tsv'), encoding='utf-8') as f:
        for line in f:
            columns = line.rstrip('\n').split('\t')
            if len(columns) >= 2 and columns[1] in ('sound', 'music'):
                with open(os.path.join(ARGS.assets, columns[0]), 'rb') as sound:
                    sounds.append((columns[0], tagged_samples(sound.read(512))))
    return sounds


def tagged_samples(data):
    """The samples an MP3 file holds by its first frame's encoder tag: the frames it counts
    less the encoder's delay and padding (None without a tag)."""
    mono = data[3] >> 6 == 3
    at = 4 + (17 if mono else 32)  # after the header and the side information
    if data[at:at + 4] not in (b'Xing', b'Info'):
        return None
    flags = int.from_bytes(data[at + 4:at + 8], 'big')
    if not flags & 1:
        return None
    frames = int.from_bytes(data[at + 8:at + 12], 'big')
    at += 12 + (4 if flags & 2 else 0) + (100 if flags & 4 else 0) + (4 if flags & 8 else 0)
    if data[at:at + 4] != b'LAME':
        return None
    delay_and_padding = int.from_bytes(data[at + 21:at + 24], 'big')
    return frames * 1152 - (delay_and_padding >> 12) - (delay_and_padding & 0xfff)


def pixel_difference(a, b):
    """How two pictures of the same size differ: the mean difference of a channel (0..255) and
    the share of pixels where some channel differs by more than 64."""
    from PIL import Image, ImageChops
    first, second = Image.open(a).convert('RGB'), Image.open(b).convert('RGB')
    if first.size != second.size:
        raise AssertionError(f'sizes differ: {first.size} and {second.size}')
    difference = ImageChops.difference(first, second)
    histogram = difference.histogram()  # 256 bins a channel
    pixels = first.size[0] * first.size[1]
    mean = sum(i * n for c in range(3) for i, n in enumerate(histogram[c * 256:c * 256 + 256]))
    mean /= pixels * 3
    far = sum(1 for p in difference.getdata() if max(p) > 64) / pixels
    return mean, far


def detail_energy(path):
    """The energy of a picture's brightness above half its own resolution: what is left once
    each 2 x 2 block is replaced by its mean, on the grid of blocks that leaves least (a picture
    enlarged from one of half the size has little)."""
    from PIL import Image, ImageChops
    picture = Image.open(path).convert('L')
    width, height = picture.size
    least = None
    for dx in (0, 1):
        for dy in (0, 1):
            part = picture.crop((dx, dy, dx + (width - 1) // 2 * 2, dy + (height - 1) // 2 * 2))
            blocks = part.resize((part.size[0] // 2, part.size[1] // 2), Image.BOX)
            spread = ImageChops.difference(part, blocks.resize(part.size, Image.NEAREST))
            energy = sum(i * i * n for i, n in enumerate(spread.histogram()))
            energy /= part.size[0] * part.size[1]
            least = energy if least is None else min(least, energy)
    return least


def enlarged(path):
    """The picture at twice its size, between its pixels by straight lines."""
    from PIL import Image
    picture = Image.open(path)
    bigger = picture.resize((picture.size[0] * 2, picture.size[1] * 2), Image.BILINEAR)
    out = path[:-4] + '-enlarged.png'
    bigger.save(out)
    return out


class PageTest(unittest.TestCase):
    """The page served and opened afresh for each test, in one browser for the class, on a
    screen of `density` device pixels a CSS pixel."""
    density = 1

    @classmethod
    def setUpClass(cls):
        cls.server = Server(ARGS.site)
        flags = [f'--force-device-scale-factor={cls.density}'] if cls.density != 1 else []
        cls.driver = start_browser(flags, density=cls.density)

    @classmethod
    def tearDownClass(cls):
        stop_browser(cls.driver)
        cls.server.close()

    def setUp(self):
        # A first visit: nothing kept from an earlier test.
        self.driver.get('about:blank')
        self.driver.execute_cdp_cmd('Storage.clearDataForOrigin', {
            'origin': self.server.url.rstrip('/'), 'storageTypes': 'local_storage'})
        self.page = Page(self.driver, self.server.url)
        self.page.open()

    def tearDown(self):
        self.assertEqual(self.page.errors(), [], 'errors in the page\'s console')


class BrowserTest(PageTest):

    def test_splash_is_drawn_as_the_desktop_draws_it(self):
        # A screen of one pixel a point gets the 1x pictures, and only those.
        self.assertEqual(self.page.js('return tumblekin.pictureScale'), 1)
        self.assertEqual(self.page.fetched_packages(), ['tumblekin-1x.data', 'tumblekin.data'])
        shot = self.page.screenshot('splash.png')
        reference = desktop_screenshot(['frames 1'], 'splash.png')
        mean, far = pixel_difference(shot, reference)
        # Rasterisation (SwiftShader against llvmpipe, filtering, rounding) moves edges by a
        # pixel and channels by a few levels; a wrong picture, place or colour does far more.
        self.assertLess(mean, 2.0, f'mean channel difference {mean:.2f}')
        self.assertLess(far, 0.005, f'{far:.2%} of the pixels differ by more than 64')

    def test_a_lost_webgl_context_comes_back_with_the_same_scene(self):
        page = self.page
        before = page.screenshot('before_lost_context.png')
        page.js('window.lose = document.getElementById("canvas").getContext("webgl")'
                '.getExtension("WEBGL_lose_context"); lose.loseContext();')
        wait_for(lambda: 'drawing waits until it is back' in page.console_text(), 5, 'the loss')
        page.js('lose.restoreContext()')
        time.sleep(1)
        after = page.screenshot('after_lost_context.png')
        mean, far = pixel_difference(before, after)
        self.assertLess(mean, 0.5, 'the splash is drawn again as it was')
        self.assertEqual(page.scene(), 'SplashActivity')

    def test_a_child_plays_from_the_splash_to_a_workout(self):
        page = self.page
        self.assertEqual(page.scene(), 'SplashActivity')
        self.assertEqual(page.js('return tumblekin.audio().state'), 'none',
                         'no sound before the first tap')
        page.tap(538, 203)
        page.wait_for_scene('HelloWorld')
        # The play tap is the gesture browsers wait for: the music starts with it.
        audio = wait_for(lambda: (lambda a: a if a['musicPlaying'] else None)(
            page.js('return tumblekin.audio()')), 10, 'the background music')
        self.assertEqual(audio['state'], 'running')
        self.assertEqual(audio['music'], '/assets/BG.mp3')
        time.sleep(2)
        page.screenshot('title.png')
        page.tap_into(324, 240, 'ChooseActivityView')
        page.screenshot('hub.png')

        # Health is 0 at the start: the character eats first (a dish dragged to the mouth).
        page.tap_into(297, 393, 'FoodSelectView')
        page.tap_into(345, 360, 'FoodView', 1.5)
        page.tap(106, 542)  # the first dish onto the plate
        time.sleep(1)
        page.drag([(658, 147), (656, 300), (654, 480)])
        wait_for(lambda: page.state()['health_value'] >= 20, 10, 'health from the dish')
        page.screenshot('feeding.png')
        time.sleep(1)
        page.key('Escape', 'Escape')  # the back key
        page.wait_for_scene('ChooseActivityView')
        time.sleep(2)

        page.tap_into(503, 395, 'ChooseWorkOut')
        page.tap_into(760, 225, 'AbsView', 1)
        marker = 'workout_white_round_happy.png\nworkout_white_round_sad.png'
        base = page.where(marker)[1]
        for _ in range(4):
            page.tap_image('workout_up_btn.png')
            time.sleep(0.05)
        raised = wait_for(lambda: (lambda y: y if y > base + 1 else None)(page.where(marker)[1]),
                          5, 'the marker to rise')
        self.assertGreater(raised, base)
        page.screenshot('workout.png')
        self.assertIn('/assets/Abs.m4a', page.js('return tumblekin.audio().decoded'))
        self.assertIn('host: sendScreen Tumblekin_AbsView', page.console_text())

        # The browser's back gesture is the back key too: the workout leaves for the hub.
        self.driver.back()
        page.wait_for_scene('ChooseActivityView')

    def test_the_page_decodes_every_sound_of_the_pack(self):
        page = self.page
        sounds = pack_sounds()
        self.assertGreater(len(sounds), 100)
        page.tap(538, 203)  # the tap that lets the page make sound
        page.wait_for_scene('HelloWorld')
        self.driver.set_script_timeout(120)
        decoded = dict(self.driver.execute_async_script("""
            var names = arguments[0], done = arguments[arguments.length - 1];
            var audio = Module.audio;
            Promise.all(names.map(function(name) {
              var buffer = audio.buffer('/assets/' + name);
              if (!buffer) return [name, 'not in the pack'];
              return buffer.then(function(b) { return [name, b.duration]; },
                                 function(e) { return [name, 'cannot decode: ' + e]; });
            })).then(done);""", [name for name, _ in sounds]))
        for name, samples in sounds:
            with self.subTest(sound=name):
                self.assertIsNotNone(samples, 'the file has no encoder tag')
                self.assertIsInstance(decoded[name], (int, float), decoded[name])
                # The browser cuts what the tag says: loops stay loops in the page too.
                self.assertAlmostEqual(decoded[name], samples / 44100, delta=0.001)

    def test_fingers_are_touches_of_their_own(self):
        page = self.page
        # One finger rests beside the button while another taps it: the tap still counts.
        page.fingers('touchStart', {1: (100, 600)})
        page.fingers('touchStart', {1: (100, 600), 2: (538, 203)})
        page.fingers('touchEnd', {2: (538, 203)})  # finger 2 lifted; finger 1 stays
        page.wait_for_scene('HelloWorld')
        page.fingers('touchEnd', {})
        self.assertIn('ccp(POSX*538,POSY*203)', page.console_text())

    def test_the_sound_switch_silences_the_page(self):
        page = self.page
        page.open_the_title_settings()
        page.tap_image('menu_sound_on.png')
        wait_for(lambda: page.state()['Sound_Check'] == 0, 5, 'the sound switched off')
        audio = page.js('return tumblekin.audio()')
        self.assertEqual((audio['musicVolume'], audio['effectsVolume']), (0, 0))
        self.assertTrue(audio['musicPlaying'], 'the music goes on, silent')

    def test_a_hidden_tab_sends_the_game_to_the_background(self):
        page = self.page
        page.tap_into(538, 203, 'HelloWorld', 0.5)

        def tab(hidden):
            page.js('Object.defineProperty(document, "hidden", {value: arguments[0], '
                    'configurable: true}); document.dispatchEvent(new Event("visibilitychange"));',
                    hidden)
            return page.js('return tumblekin.audio()')

        audio = tab(True)
        self.assertEqual((audio['musicVolume'], audio['effectsVolume']), (0, 0))
        t = page.state()['t']
        time.sleep(0.5)
        self.assertEqual(page.state()['t'], t, 'the game stands still in the background')
        audio = tab(False)
        self.assertEqual((audio['musicVolume'], audio['effectsVolume']), (1, 1))
        wait_for(lambda: page.state()['t'] > t, 5, 'the game to go on')

    def test_the_canvas_fills_any_window_at_four_by_three(self):
        page = self.page
        self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': 1000, 'height': 500, 'deviceScaleFactor': 2, 'mobile': False})
        try:
            size = wait_for(lambda: (lambda s: s if s[4] != 1024 else None)(page.js(
                'var c = document.getElementById("canvas"), r = c.getBoundingClientRect();'
                'return [r.width, r.height, r.left, r.top, c.width, c.height];')), 5,
                'the canvas to follow the window')
            self.assertAlmostEqual(size[0] / size[1], 4 / 3, places=2)
            self.assertEqual(size[1], 500)
            self.assertAlmostEqual(size[2], (1000 - size[0]) / 2, delta=1)  # centred
            # The drawing buffer has the box's device pixels.
            self.assertEqual((size[4], size[5]), (round(size[0] * 2), 1000))
            page.tap(538, 203)  # the play button is where it is drawn
            page.wait_for_scene('HelloWorld')
        finally:
            self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
                'width': CANVAS[0], 'height': CANVAS[1], 'deviceScaleFactor': 1,
                'mobile': False})

    def test_settings_survive_a_reload(self):
        page = self.page
        page.js('tumblekin.host.isAdColonyAdAvailable()')
        dialog = page.js('var d = document.getElementById("message");'
                         'return [d.open, d.querySelector("h2").textContent];')
        self.assertEqual(dialog, [True, 'AdColony ad Available'])
        page.js('document.querySelector("#message button").click()')
        self.assertTrue(page.state()['settings']['isAdColonyAdAvailable'])
        page.js('tumblekin.host.ScaleMyView("90")')
        self.assertAlmostEqual(page.state()['settings']['Scale_Ratio'], 0.9, places=4)

        page.open()  # the same page again, as after closing and reopening it
        settings = page.state()['settings']
        self.assertTrue(settings['isAdColonyAdAvailable'], 'kept from the last visit')
        self.assertEqual(settings['Scale_Ratio'], 1.0, 'reset at every launch')
        self.assertIn('isAdColonyAdAvailable\ttrue',
                      page.js('return localStorage.getItem("tumblekin/settings.tsv")'))

    def test_the_share_button_offers_the_screenshot_as_a_download(self):
        page = self.page
        folder = tempfile.mkdtemp(prefix='tumblekin-downloads-')
        self.driver.execute_cdp_cmd('Page.setDownloadBehavior',
                                    {'behavior': 'allow', 'downloadPath': folder})
        page.open_the_title_settings()
        page.tap_image('menu_share.png')
        saved = os.path.join(folder, 'Image_Save.png')
        wait_for(lambda: os.path.isfile(saved) and os.path.getsize(saved) > 0, 10,
                 'the downloaded picture')
        with open(saved, 'rb') as f:
            self.assertEqual(f.read(8), b'\x89PNG\r\n\x1a\n')
        wait_for(lambda: 'Sharing Done' in page.console_text(), 5, 'the share callback')
        self.assertIn('host: SaveImageAndroidJNI Image_Save.png', page.console_text())
        shutil.rmtree(folder, ignore_errors=True)

    def test_the_back_gesture_on_the_splash_leaves_the_page(self):
        page = self.page
        self.driver.back()
        wait_for(lambda: self.driver.current_url == 'about:blank', 10, 'leaving the page')
        self.assertIn('host: getInstance', page.console_text())
        page.open()  # for tearDown's look at the console


class TwiceTheDensityTest(PageTest):
    """The page on a screen of two device pixels a CSS pixel: the canvas's drawing buffer has
    2048 x 1536 pixels, the page loads the 2x pictures instead of the 1x ones, and draws them as
    the desktop draws its 2x pictures, text sharp."""
    density = 2

    def test_the_page_loads_and_draws_the_2x_pictures(self):
        page = self.page
        self.assertEqual(page.js('return tumblekin.pictureScale'), 2)
        self.assertEqual(page.js('var c = document.getElementById("canvas");'
                                 'return [c.width, c.height];'), [2048, 1536])
        self.assertEqual(page.fetched_packages(), ['tumblekin-2x.data', 'tumblekin.data'],
                         'the 2x pictures instead of the 1x ones')

        shot = page.screenshot('splash-2x.png')
        mean, far = pixel_difference(shot, desktop_screenshot(['frames 1'], 'splash.png', 2))
        self.assertLess(mean, 2.0, f'mean channel difference {mean:.2f}')
        self.assertLess(far, 0.005, f'{far:.2%} of the pixels differ by more than 64')

        # The hub's buttons and title label: more detail than the 1x picture enlarged.
        page.tap_into(538, 203, 'HelloWorld')
        page.tap_into(324, 240, 'ChooseActivityView', 2.5)
        hub = page.screenshot('hub-2x.png')
        single = desktop_screenshot(['tap 538 203', 'wait 2.5', 'tap 324 240', 'wait 2.5'],
                                    'hub.png', 1)
        detail, single_detail = detail_energy(hub), detail_energy(enlarged(single))
        self.assertGreater(detail, 2 * single_detail, f'{detail:.1f} against {single_detail:.1f}')

    def test_a_query_keeps_the_1x_pictures(self):
        page = self.page
        page.open('?scale=1')
        self.assertEqual(page.js('return tumblekin.pictureScale'), 1)
        self.assertEqual(page.fetched_packages(), ['tumblekin-1x.data', 'tumblekin.data'])


class WithoutWebglTest(unittest.TestCase):
    def test_the_page_says_that_webgl_is_missing(self):
        server = Server(ARGS.site)
        driver = start_browser(['--disable-3d-apis'])
        try:
            driver.get(server.url + 'index.html')
            text = wait_for(lambda: driver.execute_script(
                'var p = document.getElementById("problem"); return p.hidden ? "" : '
                'p.textContent;'), 10, 'the message')
            self.assertIn('WebGL', text)
            self.assertFalse(driver.execute_script('return "Module" in window && '
                                                   '!!Module.calledRun'))
        finally:
            stop_browser(driver)
            server.close()


def figures():
    """The load time to the first splash frame, the download sizes and the page's bench."""
    sizes = {name: os.path.getsize(os.path.join(ARGS.site, name))
             for name in sorted(os.listdir(ARGS.site))}
    for name, size in sizes.items():
        print(f'size {name}: {size / 1048576:.2f} MB ({size} bytes)')
    server = Server(ARGS.site)
    driver = start_browser()
    try:
        page = Page(driver, server.url)
        loads = []
        for _ in range(5):
            driver.get('about:blank')
            page.open()
            loads.append(page.js('return tumblekin.firstFrameMs'))
        print('first splash frame (ms after navigation): ' +
              ', '.join(f'{ms:.0f}' for ms in loads))
        for sprites in ARGS.bench:
            driver.get(server.url + f'index.html?bench={sprites}&frames={ARGS.frames}')
            lines = []

            def bench_done():
                lines.extend(e['message'] for e in driver.get_log('browser')
                             if 'bench' in e['message'])
                return any('ms/frame' in line and 'N=' in line for line in lines)

            wait_for(bench_done, 300, 'the bench')
            print('\n'.join(lines))
    finally:
        stop_browser(driver)
        server.close()


def main():
    global ARGS
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--site', required=True)
    parser.add_argument('--desktop', required=True)
    parser.add_argument('--assets', required=True)
    parser.add_argument('--out', default=None, help='where the canvas screenshots go')
    parser.add_argument('--figures', action='store_true')
    parser.add_argument('--bench', type=int, nargs='*', default=[200, 1000])
    parser.add_argument('--frames', type=int, default=300)
    ARGS, rest = parser.parse_known_args()
    ARGS.out = ARGS.out or tempfile.mkdtemp(prefix='tumblekin-browser-')
    os.makedirs(ARGS.out, exist_ok=True)
    why = missing_tools()
    if why:
        print(f'SKIPPED: the browser test needs a browser: {why}.')
        return SKIPPED
    if ARGS.figures:
        figures()
        return 0
    print(f'Canvas screenshots go to {ARGS.out}')
    program = unittest.main(argv=[sys.argv[0], *rest], exit=False, verbosity=2)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == '__main__':
    sys.exit(main())
