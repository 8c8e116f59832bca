// The page's side of the browser runtime, run inside photoplay.js before the program starts:
// the data folder on IndexedDB, the file chooser, offering saved pictures.

Module.preRun = [].concat(Module.preRun || []);

// The installed data, preloaded into the file system (see app/CMakeLists.txt).
Module.preRun.push(function () {
    ENV.PHOTOPLAY_ASSETS = '/assets';
});

// The data folder: IndexedDB at /data, read before main runs, written back shortly after
// anything under it changes (preferences, stored photos, the analytics log).
Module.preRun.push(function () {
    const folder = '/data';
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    let syncing = false;
    let again = false;
    let timer = 0;
    function sync() {
        timer = 0;
        if (syncing) {
            again = true;
            return;
        }
        syncing = true;
        FS.syncfs(false, function (error) {
            syncing = false;
            if (error)
                console.warn('[warning] web: cannot store the data folder: ' + error);
            if (again) {
                again = false;
                sync();
            }
        });
    }
    function soon() {
        if (!timer)
            timer = setTimeout(sync, 250);
    }
    Module.photoplaySyncStorage = sync;
    function inFolder(path) {
        return typeof path === 'string' && (path === folder || path.startsWith(folder + '/'));
    }
    function watchChanges() {
        // Every change under the folder goes through one of these.
        for (const name of ['write', 'close']) {
            const original = FS[name];
            FS[name] = function (stream) {
                const written = stream && (stream.flags & 3) !== 0 && inFolder(stream.path);
                const result = original.apply(this, arguments);
                if (written)
                    soon();
                return result;
            };
        }
        for (const name of ['rename', 'unlink', 'rmdir', 'mkdir', 'truncate']) {
            const original = FS[name];
            FS[name] = function (path, other) {
                const result = original.apply(this, arguments);
                if (inFolder(path) || inFolder(other))
                    soon();
                return result;
            };
        }
        // A hidden page also flushes the app's state and syncs (BrowserLoop.cpp).
        window.addEventListener('pagehide', sync);
    }

    Module.addRunDependency('photoplay-storage');
    FS.syncfs(true, function (error) {
        if (error)
            console.warn('[warning] web: cannot read the stored data folder: ' + error);
        // Watched only from now on: reading the stored folder in changed it too.
        watchChanges();
        Module.removeRunDependency('photoplay-storage');
    });
});

// The photo picker: the page's <input type=file accept=image/*>. The chosen file is written
// into the in-memory file system (only the newest one is kept) and picked from there.
Module.photoplayOpenFileChooser = function (folder) {
    const input = document.getElementById('photoPicker');
    if (!input) {
        console.error('[error] web: the page has no photo picker');
        Module.ccall('photoplay_file_chooser_cancelled', null, [], []);
        return;
    }
    input.value = '';
    input.onchange = function () {
        const file = input.files && input.files[0];
        if (!file) {
            Module.ccall('photoplay_file_chooser_cancelled', null, [], []);
            return;
        }
        file.arrayBuffer().then(function (bytes) {
            FS.mkdirTree(folder);
            for (const old of FS.readdir(folder)) {
                if (old !== '.' && old !== '..')
                    FS.unlink(folder + '/' + old);
            }
            // The name only, without anything a path could make of it.
            const name = file.name.replace(/[\/\\\u0000-\u001f]/g, '_') || 'photo';
            const path = folder + '/' + name;
            FS.writeFile(path, new Uint8Array(bytes));
            Module.ccall('photoplay_file_chosen', null, ['string'], [path]);
        }, function (error) {
            console.error('[error] web: cannot read the chosen file: ' + error);
            Module.ccall('photoplay_file_chooser_cancelled', null, [], []);
        });
    };
    input.oncancel = function () {
        Module.ccall('photoplay_file_chooser_cancelled', null, [], []);
    };
    input.click();
};

// A saved picture: the share sheet with the file where the browser shares files, else a
// download named as the saved file.
Module.photoplayOfferFile = function (path) {
    const name = path.split('/').pop();
    const type = /\.png$/i.test(name) ? 'image/png' : 'image/jpeg';
    const blob = new Blob([FS.readFile(path)], {type: type});
    function download() {
        const link = document.createElement('a');
        link.href = URL.createObjectURL(blob);
        link.download = name;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(function () {
            URL.revokeObjectURL(link.href);
        }, 60000);
    }
    const files = [new File([blob], name, {type: type})];
    if (navigator.canShare && navigator.canShare({files: files})) {
        navigator.share({files: files}).catch(function (error) {
            // A person who closed the sheet meant it; a refused sheet still gets the file.
            if (error.name !== 'AbortError')
                download();
        });
    } else {
        download();
    }
    console.log('[info] saved picture offered as ' + name);
};

// Sound starts on the first touch: browsers keep an audio context suspended until a gesture,
// and only some events count as one (a touch's end, not its start, in Chromium).
for (const name of ['touchend', 'pointerup', 'mouseup', 'keydown']) {
    document.addEventListener(name, function () {
        const audio = Module.SDL2 && Module.SDL2.audioContext;
        if (audio && audio.state === 'suspended')
            audio.resume();
    }, {capture: true, passive: true});
}
