-- Clinical situations offered by the calculator (links 'C') and by the catalogue (links 'P').
INSERT INTO tbSituacaoClinica (cd_situacao_clinica, dc_situacao_clinica) VALUES
    (1, 'Desnutrição Proteico-Calórica'),
    (2, 'Diabetes Mellitus e Hiperglicemia'),
    (3, 'Doença Renal Crônica'),
    (4, 'Paciente Crítico em UTI'),
    (5, 'Lesão por Pressão e Feridas'),
    (6, 'Oncologia e Caquexia'),
    (7, 'Cirurgia de Grande Porte'),
    (8, 'Disfagia'),
    (9, 'Idoso Frágil e Sarcopenia'),
    (10, 'Síndromes de Má Absorção'),
    (11, 'Doença Pulmonar Obstrutiva Crônica'),
    (12, 'Insuficiência Cardíaca e Restrição Hídrica'),
    (13, 'Terapia Nutricional de Manutenção');
