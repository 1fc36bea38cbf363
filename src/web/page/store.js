// The settings store's copy in the page: read from IndexedDB before the game starts, changed by
// the game every frame that changes something, written back at least once a second and when the
// page is hidden or left.
const DATABASE = 'hexisle';
const TABLE = 'settings';
const PERSIST_MILLISECONDS = 500;

function opened() {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(DATABASE, 1);
    request.onupgradeneeded = () => request.result.createObjectStore(TABLE);
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

// Values are kept as [type, value], the type being the store's number for int, float, string.
function readAll(database) {
  return new Promise((resolve, reject) => {
    const values = new Map();
    const cursor = database.transaction(TABLE, 'readonly').objectStore(TABLE).openCursor();
    cursor.onsuccess = () => {
      const at = cursor.result;
      if (!at) return resolve(values);
      values.set(at.key, at.value);
      at.continue();
    };
    cursor.onerror = () => reject(cursor.error);
  });
}

export async function openStore() {
  const database = await opened();
  const values = await readAll(database);
  const dirty = new Set();
  let cleared = false;

  function persist() {
    if (!cleared && dirty.size === 0) return;
    const table = database.transaction(TABLE, 'readwrite').objectStore(TABLE);
    if (cleared) table.clear();
    for (const key of dirty) {
      const value = values.get(key);
      if (value === undefined) table.delete(key);
      else table.put(value, key);
    }
    cleared = false;
    dirty.clear();
  }

  setInterval(persist, PERSIST_MILLISECONDS);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') persist();
  });
  window.addEventListener('pagehide', persist);

  return {
    entries: () => Array.from(values, ([key, [type, value]]) => [key, type, value]),
    apply(text) {
      const batch = JSON.parse(text);
      if (batch.clear) {
        values.clear();
        dirty.clear();
        cleared = true;
      }
      for (const [key, type, value] of batch.set) {
        values.set(key, [type, value]);
        dirty.add(key);
      }
      for (const key of batch.delete) {
        values.delete(key);
        dirty.add(key);
      }
    },
  };
}
