// Loads the game with a progress bar (bytes of the build loaded of its total), opens the
// settings store, starts the game and offers the control protocol as the page's one function.
import { openStore } from './store.js';
import { startAudioOnFirstTouch } from './audio.js';

const loading = document.getElementById('loading');
const bar = document.getElementById('bar');
const status = document.getElementById('status');

function showProgress(loaded, total) {
  const percent = total > 0 ? Math.min(100, Math.floor((loaded * 100) / total)) : 0;
  bar.style.width = `${percent}%`;
  loading.setAttribute('aria-valuenow', String(percent));
  status.textContent = `${(loaded / 1048576).toFixed(1)} of ${(total / 1048576).toFixed(1)} MB`;
}

// The whole file, counting its bytes as they come.
async function fetchCounted(url, counted) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  const reader = response.body.getReader();
  const parts = [];
  let length = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    parts.push(value);
    length += value.length;
    counted(value.length);
  }
  const whole = new Uint8Array(length);
  let at = 0;
  for (const part of parts) {
    whole.set(part, at);
    at += part.length;
  }
  return whole.buffer;
}

async function start() {
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
  const build = await (await fetch('build.json', { cache: 'no-cache' })).json();
  const total = Object.values(build.sizes).reduce((sum, size) => sum + size, 0);
  let loaded = 0;
  const counted = (bytes) => showProgress((loaded += bytes), total);
  showProgress(0, total);
  const [{ default: createHexisle }, wasm, data, store] = await Promise.all([
    import('./hexisle.js').then((module) => (counted(build.sizes['hexisle.js']), module)),
    fetchCounted('hexisle.wasm', counted),
    fetchCounted('hexisle.data', counted),
    openStore(),
  ]);
  status.textContent = 'Starting…';
  const game = await createHexisle({
    wasmBinary: wasm,
    getPreloadedPackage: () => data,
    hexisleStore: store,
    hexisleStarted: () => { loading.hidden = true; },
  });
  startAudioOnFirstTouch(game);
  // Requests and answers are lines of JSON, as on the desktop's standard input and output.
  window.hexisleControl = (request) =>
    game.ccall('hexisle_control', 'string', ['string'],
               [typeof request === 'string' ? request : JSON.stringify(request)]);
}

start().catch((error) => {
  status.textContent = `The game cannot start: ${error.message}`;
  console.error(error);
});
